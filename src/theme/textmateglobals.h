#pragma once

#include <QString>

namespace pigmara
{

// The colours a TextMate theme keeps in its first, scope-less settings entry ("background",
// "caret", "lineHighlight"…), as the VS Code editor's colour keys they stand for. The VS Code
// editor reads them so from an older theme's "settings"; a .tmTheme is read the same way.
namespace TextMateGlobals
{

// The VS Code colour key of the TextMate global setting key; empty when it has none.
QString colorKeyOf(const QString &key);

} // namespace TextMateGlobals

} // namespace pigmara

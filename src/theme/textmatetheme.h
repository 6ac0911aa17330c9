#pragma once

#include "theme/vscodetheme.h"

#include <QByteArray>
#include <QString>

namespace pigmara
{

// A TextMate or Sublime Text colour theme (.tmTheme): an XML property list whose "settings"
// list holds, first, an entry without a scope with the editor colours (background, caret,
// selection…), then entries with a "scope" and its foreground, background and fontStyle. It is
// read into the form of a VS Code theme, as the VS Code editor reads such a theme: the editor
// colours under the VS Code keys they stand for, the scoped entries as token rules.
namespace TextMateTheme
{

// Reads the theme at path from its bytes. Throws ThemeError naming path: NotTheme when it is
// no property list (with the line the XML reader stopped at) or holds no "settings" list,
// NoColors when it gives no colour at all.
VsCodeTheme::Theme read(const QString &path, const QByteArray &bytes);

} // namespace TextMateTheme

} // namespace pigmara

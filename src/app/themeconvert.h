#pragma once

#include <QString>

namespace pigmara
{

// "pigmara --import THEME OUT.col" (any kind of theme, told by its content) and
// "pigmara --from-vscode THEME.json OUT.col": a colour theme written as a colour file of the
// outside editor, with no window.
namespace ThemeConvert
{

struct Outcome {
    bool written = false;
    QString text; // for standard output when written, else for standard error
};

enum class Kinds { Any, VsCodeOnly };
enum class Existing { Refuse, Replace };

// Reads the theme and writes its colours as a new colour file out, in the form 名前を付けて保存
// makes one (code page 932, the Ver3 header, CR LF). out is made so that a file there already,
// even one made while the theme was read, is never touched, unless Existing::Replace: then it
// is replaced whole by the colour file (keeping its mode, owner and links), whatever it held.
// Nothing is written when the theme cannot be used, or when out is the theme or a file it
// includes.
Outcome run(const QString &theme, const QString &out, Existing existing, Kinds kinds = Kinds::Any);

} // namespace ThemeConvert

} // namespace pigmara

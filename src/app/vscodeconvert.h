#pragma once

#include <QString>

// "pigmara --from-vscode THEME.json OUT.col": a VS Code colour theme written as a colour file of
// the outside editor, with no window.
namespace VsCodeConvert
{

struct Outcome {
    bool written = false;
    QString text; // for standard output when written, else for standard error
};

// Reads the theme and writes its colours into the colour file out, as 名前を付けて保存 writes a
// new one (code page 932, the Ver3 header, CR LF). An existing out is left alone unless replace
// is given; then its colour lines are written as 名前を付けて保存 writes into an existing file.
// Nothing is written when the theme cannot be used.
Outcome run(const QString &theme, const QString &out, bool replace);

} // namespace VsCodeConvert

#pragma once

#include "theme/vscodecolors.h"

#include <QByteArray>
#include <QString>

namespace pigmara
{

// Every kind of colour theme the program reads, told apart by content, as the outside editor's
// colours. Adding a kind is a reader in this folder and a row in the table of themes.cpp.
namespace Themes
{

enum class Kind { VsCode, TextMate, Base16 };

// The kind of theme the bytes hold; nullopt when they are none of them.
std::optional<Kind> kindOf(const QByteArray &bytes);

// Reads the theme at path, of whichever kind its content is, and converts it. Throws
// ThemeError naming the file at fault (UnknownTheme when it is of no kind read here).
VsCodeColors::Scheme fromFile(const QString &path);

// The same for a VS Code colour theme only.
VsCodeColors::Scheme fromVsCodeFile(const QString &path);

} // namespace Themes

} // namespace pigmara

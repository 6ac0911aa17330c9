#pragma once

#include "theme/vscodetheme.h"

#include <QByteArray>
#include <QString>

namespace pigmara
{

// A base16 colour scheme (YAML): sixteen colours base00 to base0F, at the top level with
// "scheme" and "author", or under "palette" with "name", "author" and "variant" in the newer
// form. The styling guidelines of base16 say what each colours (base00 the background, base03
// comments, base0E keywords…); the scheme is read into the form of a VS Code theme by them (the
// table in base16scheme.cpp, shown in the README).
namespace Base16Scheme
{

// A scheme is a few hundred bytes; a larger YAML text is refused before it is parsed.
constexpr qint64 MaxSize = qint64(64) << 10;

// Reads the scheme at path from its bytes. Throws ThemeError naming path: NotTheme when it is
// not YAML (with its line), not a mapping or a colour of the sixteen is missing or no colour;
// TooLarge over MaxSize.
VsCodeTheme::Theme read(const QString &path, const QByteArray &bytes);

} // namespace Base16Scheme

} // namespace pigmara

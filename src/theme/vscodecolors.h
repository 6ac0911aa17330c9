#pragma once

#include "model/colorrec.h"
#include "model/colortable.h"
#include "theme/vscodetheme.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace pigmara
{

// A VS Code colour theme as the outside editor's colours: every one of its 57 items, each from
// the theme colour or token scope nearest to it (the table in vscodecolors.cpp, shown in the
// README). A colour with alpha is drawn over the editor background; what the theme leaves open
// is what the VS Code editor shows there (its own default colour for a dark or a light theme),
// or, where it has none, a shade between the theme's foreground and background.
namespace VsCodeColors
{

// An item whose text stands at less than 3:1 against its background in the scheme, where the
// theme's own colours for it stood at 3:1 or more.
struct LowContrast {
    QString item; // its code
    QString text; // its colours, as BBGGRR texts
    QString back;
    double ratio = 0; // text against background, from 1 to 21
};

// The contrast ratio of two colours given as BBGGRR texts, as the web's guidelines reckon it.
double contrast(const QString &a, const QString &b);

struct Scheme {
    QString themeName; // the theme's "name", else its file name without the folder
    QStringList files; // the theme file and every file it was read from
    // Every item in the editor's own order, TXT first, PGV last: its code and its settings
    // (flags "0"/"1", colours as lower-case BBGGRR texts).
    QList<std::pair<QString, ColorRec>> items;
    QList<LowContrast> lowContrast; // in the items' order
};

Scheme convert(const VsCodeTheme::Theme &theme);

// The scheme as colours to edit and write: every item the table holds, each present.
ColorTable table(const Scheme &scheme);

// Reads and converts the theme at path. Throws ThemeError as VsCodeTheme::read does.
Scheme fromFile(const QString &path);

} // namespace VsCodeColors

} // namespace pigmara

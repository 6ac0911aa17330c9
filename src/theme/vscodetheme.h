#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// A colour theme file of the VS Code editor, read as that editor reads it: JSON with comments,
// its "colors" (editor colours by key) and its "tokenColors" (rules that colour TextMate scopes),
// after the theme it names in "include".
namespace VsCodeTheme
{

// Theme files are a few kilobytes; a larger file is refused before it is read.
constexpr qint64 MaxFileSize = qint64(4) << 20;

struct Rgba {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;
    friend bool operator==(const Rgba &, const Rgba &) = default;
};

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", either case; anything else is nullopt.
std::optional<Rgba> parseColor(const QString &text);

// One entry of "tokenColors". A rule without a scope is kept with no selectors: the VS Code
// editor ignores such a rule when it colours tokens.
struct TokenRule {
    QStringList selectors; // each trimmed, e.g. "comment" or "source.ruby comment"
    std::optional<Rgba> foreground;
    std::optional<Rgba> background;
    std::optional<QString> fontStyle; // "" says explicitly: neither bold, italic nor underline
};

struct Theme {
    QString path; // the file that was asked for
    QString name; // its "name", or the included one's; may be empty
    QString type; // "dark", "light", "hc", "hcLight" or "" when no file says
    QHash<QString, Rgba> colors;
    QList<TokenRule> rules; // the included file's first, so a later rule wins a tie
};

// Reads the theme at path and every theme it includes. Throws VsCodeThemeError naming the file
// at fault: unreadable or missing, larger than MaxFileSize, not JSON with comments or not an
// object, an include that is missing or leads back to a file on the way, or no colour anywhere.
Theme read(const QString &path);

} // namespace VsCodeTheme

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace pigmara
{

// A colour theme file of the VS Code editor, read as that editor reads it: JSON with comments,
// its "colors" (editor colours by key) and its "tokenColors" (rules that colour TextMate scopes),
// after the theme it names in "include".
namespace VsCodeTheme
{

// Theme files are a few kilobytes (the largest known, some 60 KB); a theme whose files hold more
// than this together is refused, so that no chain of them can fill the memory.
constexpr qint64 MaxFileSize = qint64(1) << 20;
// A theme includes one or two others; a chain of more files than this is refused.
constexpr int MaxFiles = 16;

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
    // "vs", "vs-dark", "hc-black", "hc-light" from its extension's package.json, else "dark",
    // "light", "hc", "hcLight" as a file of the chain says, else "".
    QString type;
    QHash<QString, Rgba> colors;
    QList<TokenRule> rules; // the included file's first, so a later rule wins a tie
    QStringList files;      // path, then each file it includes, in the order they are named
};

// Reads the theme at path and every theme it includes, one after the other. Throws ThemeError
// naming the file at fault: unreadable or missing, larger than MaxFileSize (alone or with the
// files before it), not JSON with comments or not an object, an include that is missing, leads
// back to a file on the way or makes more than MaxFiles, or no colour anywhere.
Theme read(const QString &path);
// The same for the theme at path whose bytes were read already: its includes may hold the
// budget less those bytes.
Theme read(const QString &path, const QByteArray &bytes, qint64 budget = MaxFileSize);

// The bytes of a theme file, refused (ThemeError, TooLarge) beyond limit.
QByteArray readFile(const QString &path, qint64 limit = MaxFileSize);

} // namespace VsCodeTheme

} // namespace pigmara

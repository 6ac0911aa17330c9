#include "theme/vscodecolors.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "theme/vscodescopes.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <optional>

namespace VsCodeColors
{
namespace
{

using VsCodeTheme::Rgba;

// Where one colour of an item comes from, tried in this order: the colour the theme's token
// rules give scope; the first of the editor colour keys (separated by "|") the theme has; the
// VS Code editor's own default for the first of them it has one for; a shade between the
// theme's background (0) and foreground (1).
struct Source {
    const char *scope = nullptr;
    const char *keys = nullptr;
    double shade = 0;
    int alpha = -1; // when set, the colour found is drawn at this alpha instead of its own
};

Source scope(const char *name, double shade)
{
    return {name, nullptr, shade};
}
Source keys(const char *names, double shade)
{
    return {nullptr, names, shade};
}
Source shade(double share)
{
    return {nullptr, nullptr, share};
}
constexpr double Fore = 1; // the theme's foreground
constexpr double Back = 0; // the theme's background

// The display, bold and underline flags are the editor's own defaults for the item; bold and
// underline change where the text's scope has a font style, and what the editor forces for
// the item holds.
struct Row {
    const char *code;
    Source text;
    Source back;
    // Shown whenever the theme itself gives the item's colour, though the editor's default
    // leaves it off: the VS Code editor always shows these.
    bool shownWhenThemed = false;
};

// The one table from VS Code theme colours to the editor's items, in the editor's own order.
const Row Rows[] = {
    {"TXT", keys("editor.foreground", Fore), keys("editor.background", Back)},
    // The ruler has no VS Code counterpart: the line numbers' colours, a shade off the text.
    {"RUL", keys("editorLineNumber.foreground", Fore), keys("editorGutter.background", 0.05)},
    {"CAR", keys("editorCursor.foreground", Fore), shade(Back)},
    // The caret while the input method is on: the theme's error colour, as the editor's own
    // default is a red caret.
    {"IME", keys("editorError.foreground", Fore), shade(Back)},
    {"CBK", shade(Fore), keys("editor.lineHighlightBackground", 0.06), true},
    {"UND", keys("editor.lineHighlightBorder", 0.2), shade(Back)},
    // The line at the cursor's column and the note lines: the indent guides, active and not.
    {"CVL", keys("editorIndentGuide.activeBackground1|editorIndentGuide.activeBackground", 0.4),
     shade(Back)},
    {"NOT", keys("editorIndentGuide.background1|editorIndentGuide.background", 0.2), shade(Back)},
    {"LNO", keys("editorLineNumber.foreground", 0.5), keys("editorGutter.background", Back)},
    {"MOD", keys("editorLineNumber.activeForeground", Fore),
     keys("editorGutter.background", Back)},
    // Alternate lines have no VS Code counterpart: a faint shade off the background.
    {"EBK", shade(Fore), shade(0.03)},
    {"TAB", keys("editorWhitespace.foreground", 0.3), shade(Back)},
    {"SPC", keys("editorWhitespace.foreground", 0.3), shade(Back)},
    {"ZEN", keys("editorWhitespace.foreground", 0.3), shade(Back)},
    // Control codes: what VS Code marks as unusual characters, else its warning colour.
    {"CTL", keys("editorUnicodeHighlight.border|editorWarning.foreground", Fore), shade(Back)},
    {"EOL", keys("editorWhitespace.foreground", 0.3), shade(Back)},
    // The wrap mark is drawn like the other marks VS Code draws in the text.
    {"RAP", keys("editorWhitespace.foreground", 0.3), shade(Back)},
    {"VER", keys("editorRuler.foreground", 0.3), shade(Back)},
    // The end-of-file mark: the colour VS Code gives the other marks beside the text.
    {"EOF", keys("editorLineNumber.foreground", 0.5), shade(Back)},
    {"NUM", scope("constant.numeric", Fore), scope("constant.numeric", Back), true},
    {"BRC", keys("editorBracketMatch.foreground|editorBracketMatch.border", Fore),
     keys("editorBracketMatch.background", Back), true},
    {"SEL", keys("editor.selectionForeground", Fore), keys("editor.selectionBackground", 0.3)},
    {"FND", keys("editor.findMatchForeground", Fore), keys("editor.findMatchBackground", 0.3)},
    // The other search words: the colours VS Code marks other occurrences with.
    {"FN2", keys("editor.findMatchHighlightForeground", Fore),
     keys("editor.findMatchHighlightBackground", 0.25)},
    {"FN3", shade(Fore), keys("editor.wordHighlightBackground", 0.25)},
    {"FN4", shade(Fore), keys("editor.wordHighlightStrongBackground", 0.25)},
    {"FN5", shade(Fore), keys("editor.selectionHighlightBackground", 0.25)},
    {"CMT", scope("comment", Fore), scope("comment", Back)},
    {"SQT", scope("string.quoted.single", Fore), scope("string.quoted.single", Back)},
    {"WQT", scope("string.quoted.double", Fore), scope("string.quoted.double", Back)},
    {"HDC", scope("string.unquoted.heredoc", Fore), scope("string.unquoted.heredoc", Back), true},
    // A link: the theme's colour for links in marked-up text, else the one VS Code gives a
    // link in the text under the mouse.
    {"URL",
     {"markup.underline.link", "editorLink.activeForeground", Fore},
     scope("markup.underline.link", Back)},
    // The keyword sets, from the main keywords to the words of operators.
    {"KW1", scope("keyword", Fore), scope("keyword", Back)},
    {"KW2", scope("storage.type", Fore), scope("storage.type", Back)},
    {"KW3", scope("keyword.control", Fore), scope("keyword.control", Back)},
    {"KW4", scope("storage.modifier", Fore), scope("storage.modifier", Back)},
    {"KW5", scope("support.function", Fore), scope("support.function", Back)},
    {"KW6", scope("support.type", Fore), scope("support.type", Back)},
    {"KW7", scope("support.class", Fore), scope("support.class", Back)},
    {"KW8", scope("constant.language", Fore), scope("constant.language", Back)},
    {"KW9", scope("variable.language", Fore), scope("variable.language", Back)},
    {"KWA", scope("keyword.operator", Fore), scope("keyword.operator", Back)},
    // The regular-expression keywords match what the user asks for: scopes of such pieces.
    {"RK1", scope("string.regexp", Fore), scope("string.regexp", Back)},
    {"RK2", scope("constant.character.escape", Fore), scope("constant.character.escape", Back)},
    {"RK3", scope("constant.other", Fore), scope("constant.other", Back)},
    {"RK4", scope("variable", Fore), scope("variable", Back)},
    {"RK5", scope("variable.parameter", Fore), scope("variable.parameter", Back)},
    {"RK6", scope("entity.name.tag", Fore), scope("entity.name.tag", Back)},
    {"RK7", scope("entity.other.attribute-name", Fore),
     scope("entity.other.attribute-name", Back)},
    {"RK8", scope("entity.name.function", Fore), scope("entity.name.function", Back)},
    {"RK9", scope("entity.name.type", Fore), scope("entity.name.type", Back)},
    {"RKA", scope("invalid", Fore), scope("invalid", Back)},
    {"DFA", scope("markup.inserted", Fore),
     keys("diffEditor.insertedLineBackground|diffEditor.insertedTextBackground", 0.15)},
    // VS Code compares files in added and removed lines only: a changed line takes the colour
    // of its changed-line mark beside the text, drawn light.
    {"DFC",
     scope("markup.changed", Fore),
     {nullptr, "editorGutter.modifiedBackground", 0.15, 0x33}},
    {"DFD", scope("markup.deleted", Fore),
     keys("diffEditor.removedLineBackground|diffEditor.removedTextBackground", 0.15)},
    // A bookmarked line: the theme's colour for information marks beside the text, as the
    // editor's own default marks it in blue.
    {"MRK", shade(Back), keys("editorInfo.foreground", 0.5)},
    {"PGV", shade(Fore), keys("minimapSlider.background", 0.15)},
};

// The VS Code editor's own colours where a theme does not set them (dark, light).
struct Default {
    const char *key;
    const char *dark;
    const char *light;
};
const Default Defaults[] = {
    {"editor.background", "#1E1E1E", "#FFFFFF"},
    {"editor.foreground", "#BBBBBB", "#333333"},
    {"editor.selectionBackground", "#264F78", "#ADD6FF"},
    {"editorCursor.foreground", "#AEAFAD", "#000000"},
    {"editorLineNumber.foreground", "#858585", "#237893"},
    {"editorLineNumber.activeForeground", "#C6C6C6", "#0B216F"},
    {"editor.lineHighlightBorder", "#282828", "#EEEEEE"},
    {"editorWhitespace.foreground", "#E3E4E229", "#33333333"},
    {"editorIndentGuide.background", "#404040", "#D3D3D3"},
    {"editorIndentGuide.activeBackground", "#707070", "#939393"},
    {"editorRuler.foreground", "#5A5A5A", "#D3D3D3"},
    {"editorBracketMatch.background", "#0064001A", "#0064001A"},
    {"editorBracketMatch.border", "#888888", "#B9B9B9"},
    {"editor.findMatchBackground", "#515C6A", "#A8AC94"},
    {"editor.findMatchHighlightBackground", "#EA5C0055", "#EA5C0055"},
    {"editor.wordHighlightBackground", "#575757B8", "#57575740"},
    {"editor.wordHighlightStrongBackground", "#004972B8", "#0E639C40"},
    {"editor.selectionHighlightBackground", "#ADD6FF26", "#ADD6FF80"},
    {"editorLink.activeForeground", "#4E94CE", "#0000FF"},
    {"editorError.foreground", "#F14C4C", "#E51400"},
    {"editorWarning.foreground", "#CCA700", "#BF8803"},
    {"editorInfo.foreground", "#3794FF", "#1A85FF"},
    {"diffEditor.insertedTextBackground", "#9CCC2C33", "#9CCC2C40"},
    {"diffEditor.removedTextBackground", "#FF000033", "#FF000033"},
    {"editorGutter.modifiedBackground", "#1B81A8", "#2090D3"},
    {"minimapSlider.background", "#79797933", "#64646433"},
};

std::optional<Rgba> defaultOf(const QString &key, bool dark)
{
    for (const Default &d : Defaults)
        if (key == QLatin1String(d.key))
            return VsCodeTheme::parseColor(QLatin1String(dark ? d.dark : d.light));
    return std::nullopt;
}

Rgba over(const Rgba &color, const Rgba &base)
{
    const auto mix = [&](int c, int b) {
        return int(std::lround((c * color.alpha + b * (255 - color.alpha)) / 255.0));
    };
    return {mix(color.red, base.red), mix(color.green, base.green), mix(color.blue, base.blue)};
}

Rgba between(const Rgba &back, const Rgba &fore, double share)
{
    const auto mix = [&](int b, int f) { return int(std::lround(b + (f - b) * share)); };
    return {mix(back.red, fore.red), mix(back.green, fore.green), mix(back.blue, fore.blue)};
}

double lightness(const Rgba &c)
{
    return (0.299 * c.red + 0.587 * c.green + 0.114 * c.blue) / 255;
}

QString colorText(const Rgba &c)
{
    return ColorText::colorText(quint32(c.red) | quint32(c.green) << 8 | quint32(c.blue) << 16);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

class Converter
{
public:
    explicit Converter(const VsCodeTheme::Theme &theme) : m_theme(theme)
    {
        m_dark = isDark();
        const Rgba base = *defaultOf(QStringLiteral("editor.background"), m_dark);
        m_back = over(keyColor(QStringLiteral("editor.background")).value_or(base), base);
        m_fore = over(keyColor(QStringLiteral("editor.foreground"))
                          .value_or(*defaultOf(QStringLiteral("editor.foreground"), m_dark)),
                      m_back);
    }

    ColorRec record(const Row &row) const
    {
        const int n = ColorItems::numberOfCode(QLatin1String(row.code));
        ColorRec rec = ColorItems::defaultRecord(n);
        bool themed = false;
        rec.FontColor = colorText(colorOf(row.text, true, themed));
        rec.BackColor = colorText(colorOf(row.back, false, themed));
        if (row.shownWhenThemed && themed)
            rec.Disp = flag(true);
        if (row.text.scope) {
            const VsCodeScopes::TokenStyle style =
                VsCodeScopes::style(m_theme.rules, QLatin1String(row.text.scope));
            if (style.fontStyle) {
                const QStringList words = style.fontStyle->split(u' ', Qt::SkipEmptyParts);
                rec.Hutoji = flag(words.contains(QStringLiteral("bold")));
                rec.Kasen = flag(words.contains(QStringLiteral("underline")));
            }
        }
        const ColorItems::Ignored ignored = ColorItems::ignored(n);
        if (ignored.dispForcedOn)
            rec.Disp = flag(true);
        if (ignored.bold)
            rec.Hutoji = flag(false);
        if (ignored.underline)
            rec.Kasen = flag(false);
        return rec;
    }

private:
    bool isDark() const
    {
        const QString type = m_theme.type.toLower();
        if (type == u"light" || type == u"hclight" || type == u"vs")
            return false;
        if (!type.isEmpty())
            return true; // "dark", "hc", "hcDark", "vs-dark"
        if (const std::optional<Rgba> back = keyColor(QStringLiteral("editor.background")))
            return lightness(*back) < 0.5;
        if (const std::optional<Rgba> fore = keyColor(QStringLiteral("editor.foreground")))
            return lightness(*fore) >= 0.5;
        return true;
    }

    std::optional<Rgba> keyColor(const QString &key) const
    {
        const auto it = m_theme.colors.constFind(key);
        return it == m_theme.colors.cend() ? std::nullopt : std::optional(*it);
    }

    // The colour of one side of an item, drawn over the editor background; themed is set when
    // the theme itself gave it.
    Rgba colorOf(const Source &source, bool text, bool &themed) const
    {
        std::optional<Rgba> found;
        if (source.scope) {
            const VsCodeScopes::TokenStyle style =
                VsCodeScopes::style(m_theme.rules, QLatin1String(source.scope));
            found = text ? style.foreground : style.background;
        }
        const QStringList names =
            source.keys ? QString::fromLatin1(source.keys).split(u'|') : QStringList();
        for (qsizetype i = 0; !found && i < names.size(); ++i)
            found = keyColor(names[i]);
        if (found)
            themed = true;
        for (qsizetype i = 0; !found && i < names.size(); ++i)
            found = defaultOf(names[i], m_dark);
        if (!found)
            return between(m_back, m_fore, source.shade);
        Rgba color = *found;
        if (source.alpha >= 0)
            color.alpha = source.alpha;
        return over(color, m_back);
    }

    const VsCodeTheme::Theme &m_theme;
    bool m_dark = true;
    Rgba m_back;
    Rgba m_fore;
};

} // namespace

Scheme convert(const VsCodeTheme::Theme &theme)
{
    Scheme scheme;
    scheme.themeName =
        theme.name.isEmpty() ? QFileInfo(theme.path).completeBaseName() : theme.name;
    const Converter converter(theme);
    for (const Row &row : Rows)
        scheme.items.append({QString::fromLatin1(row.code), converter.record(row)});
    return scheme;
}

ColorTable table(const Scheme &scheme)
{
    ColorTable table;
    for (const auto &[code, record] : scheme.items) {
        const int n = ColorItems::numberOfCode(code);
        table(n) = record;
        table.setPresent(n, true);
    }
    return table;
}

Scheme fromFile(const QString &path)
{
    return convert(VsCodeTheme::read(path));
}

} // namespace VsCodeColors

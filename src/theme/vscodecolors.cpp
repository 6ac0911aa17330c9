#include "theme/vscodecolors.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "theme/vscodescopes.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <optional>

namespace pigmara
{

namespace VsCodeColors
{
namespace
{

using VsCodeTheme::Rgba;

// The four types of theme the VS Code editor knows, in the order of the columns of Defaults.
enum class Kind { Dark, Light, HcDark, HcLight };

// Where one colour of an item comes from, tried in this order: the colour the theme's token
// rules give scope; the first of the editor colour keys (separated by "|") the theme has; the
// VS Code editor's own default for the first of them it has one for; a shade between the
// theme's background (0) and foreground (1).
struct Source {
    const char *scope = nullptr; // scopes separated by "|": the first one the rules colour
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
    // VS Code draws the matching bracket in its own token colour inside a box: the text colour
    // here, the box's background behind it (the box's border has no counterpart).
    // (A .tmTheme may give the bracket a colour of its own: its bracketsForeground.)
    {"BRC", keys("editorBracketMatch.foreground", Fore),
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
    // A theme without a rule for "keyword" colours its keywords through the scopes VS Code's
    // own themes give them.
    {"KW1", scope("keyword|keyword.control|storage|storage.type", Fore),
     scope("keyword|keyword.control|storage|storage.type", Back)},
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

// The VS Code editor's own colours where a theme does not set them, for each type of theme:
// dark, light, high contrast dark and high contrast light ("" where it has none).
struct Default {
    const char *key;
    const char *dark;
    const char *light;
    const char *hcDark;
    const char *hcLight;
};
const Default Defaults[] = {
    {"editor.background", "#1E1E1E", "#FFFFFF", "#000000", "#FFFFFF"},
    {"editor.foreground", "#BBBBBB", "#333333", "#FFFFFF", "#292929"},
    {"editor.selectionBackground", "#264F78", "#ADD6FF", "#F3F518", "#0F4A85"},
    {"editor.selectionForeground", "", "", "#000000", "#FFFFFF"},
    {"editorCursor.foreground", "#AEAFAD", "#000000", "#FFFFFF", "#0F4A85"},
    {"editorLineNumber.foreground", "#858585", "#237893", "#FFFFFF", "#292929"},
    {"editorLineNumber.activeForeground", "#C6C6C6", "#0B216F", "#F38518", "#006BBD"},
    {"editor.lineHighlightBorder", "#282828", "#EEEEEE", "#F38518", "#0F4A85"},
    {"editorWhitespace.foreground", "#E3E4E229", "#33333333", "#E3E4E229", "#CCCCCC"},
    {"editorIndentGuide.background", "#404040", "#D3D3D3", "#E3E4E229", "#CCCCCC"},
    {"editorIndentGuide.activeBackground", "#707070", "#939393", "#FFFFFF", "#292929"},
    {"editorRuler.foreground", "#5A5A5A", "#D3D3D3", "#FFFFFF", "#292929"},
    {"editorBracketMatch.background", "#0064001A", "#0064001A", "#0064001A", "#00000000"},
    {"editorBracketMatch.border", "#888888", "#B9B9B9", "#6FC3DF", "#0F4A85"},
    {"editor.findMatchBackground", "#515C6A", "#A8AC94", "", ""},
    {"editor.findMatchHighlightBackground", "#EA5C0055", "#EA5C0055", "", ""},
    {"editor.wordHighlightBackground", "#575757B8", "#57575740", "", ""},
    {"editor.wordHighlightStrongBackground", "#004972B8", "#0E639C40", "", ""},
    {"editor.selectionHighlightBackground", "#ADD6FF26", "#ADD6FF80", "", ""},
    {"editorLink.activeForeground", "#4E94CE", "#0000FF", "#00FFFF", "#292929"},
    {"editorError.foreground", "#F14C4C", "#E51400", "#F48771", "#B5200D"},
    {"editorWarning.foreground", "#CCA700", "#BF8803", "#FFD370", "#895503"},
    {"editorInfo.foreground", "#3794FF", "#1A85FF", "#3794FF", "#1A85FF"},
    {"diffEditor.insertedTextBackground", "#9CCC2C33", "#9CCC2C40", "", ""},
    {"diffEditor.removedTextBackground", "#FF000033", "#FF000033", "", ""},
    {"editorGutter.modifiedBackground", "#1B81A8", "#2090D3", "#1B81A8", "#2090D3"},
    {"minimapSlider.background", "#79797933", "#64646433", "#6FC3DF99", "#0F4A8599"},
};

std::optional<Rgba> defaultOf(const QString &key, Kind kind)
{
    for (const Default &d : Defaults)
        if (key == QLatin1String(d.key)) {
            const char *const columns[] = {d.dark, d.light, d.hcDark, d.hcLight};
            return VsCodeTheme::parseColor(QLatin1String(columns[int(kind)]));
        }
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

double luminance(const Rgba &c)
{
    const auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double ratioOf(const Rgba &a, const Rgba &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgba rgbOf(const QString &bbggrr)
{
    const uint v = bbggrr.toUInt(nullptr, 16);
    return {int(v & 0xff), int(v >> 8 & 0xff), int(v >> 16 & 0xff)};
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

class Converter
{
public:
    explicit Converter(const VsCodeTheme::Theme &theme) : m_theme(theme), m_matcher(theme.rules)
    {
        m_kind = kindOf();
        const Rgba base = *defaultOf(QStringLiteral("editor.background"), m_kind);
        m_back = over(keyColor(QStringLiteral("editor.background")).value_or(base), base);
        m_fore = over(keyColor(QStringLiteral("editor.foreground"))
                          .value_or(*defaultOf(QStringLiteral("editor.foreground"), m_kind)),
                      m_back);
    }

    ColorRec record(const Row &row, QList<LowContrast> &lowContrast) const
    {
        const int n = ColorItems::numberOfCode(QLatin1String(row.code));
        ColorRec rec = ColorItems::defaultRecord(n);
        bool themed = false;
        std::optional<Rgba> ownText, ownBack;
        const Rgba text = colorOf(row.text, true, themed, ownText);
        const Rgba back = colorOf(row.back, false, themed, ownBack);
        rec.FontColor = colorText(text);
        rec.BackColor = colorText(back);
        noteContrast(n, text, back, ownText, ownBack, lowContrast);
        if (row.shownWhenThemed && themed)
            rec.Disp = flag(true);
        if (row.text.scope) {
            const VsCodeScopes::TokenStyle &style = styleOf(row.text.scope, true);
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
    // Where the theme's own colours for an item of text were legible and the item's are not, a
    // note says so. Lines and marks, drawn faint on purpose, are no text to read; an item the
    // theme gives neither colour is the editor's own. An item the editor draws without its
    // background is seen against the text's.
    void noteContrast(int n, Rgba text, Rgba back, const std::optional<Rgba> &themeText,
                      const std::optional<Rgba> &themeBack, QList<LowContrast> &notes) const
    {
        static const QStringList marks = {
            QStringLiteral("CAR"), QStringLiteral("IME"), QStringLiteral("UND"),
            QStringLiteral("CVL"), QStringLiteral("NOT"), QStringLiteral("TAB"),
            QStringLiteral("SPC"), QStringLiteral("ZEN"), QStringLiteral("EOL"),
            QStringLiteral("RAP"), QStringLiteral("VER"), QStringLiteral("EOF"),
            QStringLiteral("CTL"), QStringLiteral("PGV")};
        const ColorItems::Ignored ignored = ColorItems::ignored(n);
        if (ignored.text || (!themeText && !themeBack) || marks.contains(ColorItems::code(n)))
            return;
        Rgba ownText = themeText.value_or(m_fore), ownBack = themeBack.value_or(m_back);
        if (ignored.back)
            back = ownBack = m_back;
        const double ratio = ratioOf(text, back);
        if (ratio < 3 && ratioOf(ownText, ownBack) >= 3)
            notes.append({ColorItems::code(n), colorText(text), colorText(back), ratio});
    }

    // The type the theme says ("vs-dark", "hc-black"… from its extension, or its own "type"),
    // else what its colours show: a high contrast theme sets the contrast borders.
    Kind kindOf() const
    {
        const QString type = m_theme.type.toLower();
        if (type == u"light" || type == u"vs")
            return Kind::Light;
        if (type == u"hclight" || type == u"hc-light")
            return Kind::HcLight;
        if (type == u"hc" || type == u"hc-black" || type == u"hcdark")
            return Kind::HcDark;
        if (!type.isEmpty())
            return Kind::Dark; // "dark", "vs-dark"
        bool dark = true;
        if (const std::optional<Rgba> back = keyColor(QStringLiteral("editor.background")))
            dark = lightness(*back) < 0.5;
        else if (const std::optional<Rgba> fore = keyColor(QStringLiteral("editor.foreground")))
            dark = lightness(*fore) >= 0.5;
        const std::optional<Rgba> border = keyColor(QStringLiteral("contrastBorder"));
        if (border && border->alpha > 0)
            return dark ? Kind::HcDark : Kind::HcLight;
        return dark ? Kind::Dark : Kind::Light;
    }

    std::optional<Rgba> keyColor(const QString &key) const
    {
        const auto it = m_theme.colors.constFind(key);
        return it == m_theme.colors.cend() ? std::nullopt : std::optional(*it);
    }

    // The style of the first of the scopes (separated by "|") whose rules give the side a
    // colour, else of the first.
    const VsCodeScopes::TokenStyle &styleOf(const char *scopes, bool text) const
    {
        const QStringList names = QString::fromLatin1(scopes).split(u'|');
        for (const QString &name : names) {
            const VsCodeScopes::TokenStyle &style = m_matcher.style(name);
            if (text ? style.foreground.has_value() : style.background.has_value())
                return style;
        }
        return m_matcher.style(names.first());
    }

    // The colour of one side of an item, drawn over the editor background; themed is set when
    // the theme itself gave it.
    Rgba colorOf(const Source &source, bool text, bool &themed, std::optional<Rgba> &own) const
    {
        std::optional<Rgba> found;
        if (source.scope) {
            const VsCodeScopes::TokenStyle &style = styleOf(source.scope, text);
            found = text ? style.foreground : style.background;
        }
        const QStringList names =
            source.keys ? QString::fromLatin1(source.keys).split(u'|') : QStringList();
        for (qsizetype i = 0; !found && i < names.size(); ++i)
            found = keyColor(names[i]);
        if (found) {
            themed = true;
            own = over(*found, m_back);
        }
        for (qsizetype i = 0; !found && i < names.size(); ++i)
            found = defaultOf(names[i], m_kind);
        if (!found)
            return between(m_back, m_fore, source.shade);
        Rgba color = *found;
        if (source.alpha >= 0)
            color.alpha = source.alpha;
        return over(color, m_back);
    }

    const VsCodeTheme::Theme &m_theme;
    VsCodeScopes::Matcher m_matcher;
    Kind m_kind = Kind::Dark;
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
    scheme.files = theme.files.isEmpty() ? QStringList{theme.path} : theme.files;
    for (const Row &row : Rows)
        scheme.items.append(
            {QString::fromLatin1(row.code), converter.record(row, scheme.lowContrast)});
    return scheme;
}

double contrast(const QString &a, const QString &b)
{
    return ratioOf(rgbOf(a), rgbOf(b));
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

} // namespace pigmara

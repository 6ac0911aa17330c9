/*
 * Builds a VS Code style theme from the bytes of a base16 YAML scheme. The entry point read wraps
 * readScheme, which parses the document, collects the sixteen base colours and then spreads them
 * over two constant tables, one for editor colours and one for token scopes. A YAML exception from
 * parsing or from a later lookup becomes a ThemeError with the path and line. The theme is filled
 * only after all the base colours have been read, so a bad scheme yields no partial theme.
 */
#include "theme/base16scheme.h"

#include "model/colortext.h"
#include "theme/themeerror.h"

#include <yaml-cpp/yaml.h>

#include <string>

namespace pigmara
{

namespace Base16Scheme
{
namespace
{

using Code = FailureReason::Code;

// Being [[noreturn]] lets baseColor dereference its optional right after the check, and lets read
// end without a return value.
[[noreturn]] void fail(ThemeError::Kind kind, const QString &path, const FailureReason &reason)
{
    throw ThemeError(kind, path, reason);
}

// Editor colours of the VS Code form, each from a base colour, by the styling guidelines.
struct Key {
    const char *key;
    // Index into the bases array of readScheme, 0x0 to 0xF; it is used unchecked there, so a
    // larger value would read past the end.
    int base;
    // Opaque unless a row sets it: 0x55 is 85 of 255, a third, and 0x33 is 51, a fifth.
    int alpha = 255;
};
const Key Keys[] = {
    {"editor.background", 0x0},
    {"editor.foreground", 0x5},
    {"editorCursor.foreground", 0x5}, // "default foreground, caret"
    {"editor.selectionBackground", 0x2},
    // The guidelines name base03 for line highlighting, which would hide the comments on the
    // cursor line; base01, the lighter background, keeps them legible.
    {"editor.lineHighlightBackground", 0x1},
    {"editorGutter.background", 0x1}, // "status bars, line number and folding marks"
    {"editorLineNumber.foreground", 0x3},
    {"editorLineNumber.activeForeground", 0x4},
    {"editorWhitespace.foreground", 0x3}, // "invisibles"
    {"editorIndentGuide.background", 0x2},
    {"editorIndentGuide.activeBackground", 0x3},
    {"editorRuler.foreground", 0x2},
    {"editorBracketMatch.background", 0x2},
    {"editor.findMatchBackground", 0xA}, // "search text background"
    {"editor.findMatchForeground", 0x0},
    {"editor.findMatchHighlightBackground", 0xA, 0x55},
    {"editorLink.activeForeground", 0x9}, // "markup link url"
    {"editorError.foreground", 0x8},
    {"editorWarning.foreground", 0xA},
    {"editorInfo.foreground", 0xD},
    {"editorUnicodeHighlight.border", 0xF},
    {"diffEditor.insertedTextBackground", 0xB, 0x33},
    {"diffEditor.removedTextBackground", 0x8, 0x33},
    {"editorGutter.modifiedBackground", 0xE},
    {"minimapSlider.background", 0x2},
};

// Token scopes, each from a base colour, by the styling guidelines.
struct Scope {
    const char *scope;
    int base;
};
// A row may narrow the scope of an earlier one to give it another colour: keyword takes base0E,
// keyword.operator base05.
const Scope Scopes[] = {
    {"comment", 0x3},
    {"keyword", 0xE},
    {"storage", 0xE},
    {"keyword.operator", 0x5}, // "delimiters, operators"
    {"string", 0xB},
    {"constant", 0x9},
    {"constant.numeric", 0x9},
    {"constant.character.escape", 0xC},
    {"string.regexp", 0xC},
    {"support", 0xC},
    {"support.class", 0xA}, // "classes"
    {"entity.name.type", 0xA},
    {"entity.name.function", 0xD},
    {"variable", 0x8},
    {"entity.name.tag", 0x8},
    {"entity.other.attribute-name", 0x9},
    {"markup.underline.link", 0x9},
    {"markup.inserted", 0xB},
    {"markup.deleted", 0x8},
    {"markup.changed", 0xE},
    {"invalid", 0x8},
    {"invalid.deprecated", 0xF},
};

QString textOf(const YAML::Node &node)
{
    // Definedness is tested first because asking the type of a node from a failed const lookup
    // throws. Null, map and list nodes give an empty text, the same as an absent key.
    if (!node || !node.IsScalar())
        return {};
    // The scalar's text is taken as written, so an unquoted 001122 keeps its leading zeros.
    return QString::fromStdString(node.Scalar());
}

// "base0D": six hex digits, with or without "#".
VsCodeTheme::Rgba baseColor(const QString &path, const YAML::Node &palette, int n)
{
    const QString name = QStringLiteral("base0") + QString::number(n, 16).toUpper();
    // For n = 13 this looks up "base0D", then "base0d". The second spelling is tried only when the
    // first gives no text, so a malformed colour under the first still fails.
    QString text = textOf(palette[name.toStdString()]).trimmed();
    if (text.isEmpty())
        text = textOf(palette[name.toLower().toStdString()]).trimmed();
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    std::optional<VsCodeTheme::Rgba> color;
    // The length test keeps out three-digit shorthand and forms with alpha digits.
    if (text.size() == 6)
        color = VsCodeTheme::parseColor(u'#' + text);
    if (!color)
        fail(ThemeError::Kind::NotTheme, path, FailureReason::named(Code::BaseColorMissing, name));
    return *color;
}

VsCodeTheme::Theme readScheme(const QString &path, const QByteArray &bytes)
{
    // Checked before the bytes are copied and parsed.
    if (bytes.size() > MaxSize)
        fail(ThemeError::Kind::TooLarge, path,
             FailureReason::outOfRange(Code::TooLarge, 0, MaxSize));
    YAML::Node root;
    try {
        root = YAML::Load(bytes.toStdString());
    } catch (const YAML::Exception &e) {
        FailureReason reason = FailureReason::named(Code::NotYaml, QString::fromStdString(e.msg));
        // yaml-cpp counts lines from 0.
        reason.line = e.mark.line + 1;
        fail(ThemeError::Kind::NotTheme, path, reason);
    }
    // Empty input parses to a null node and ends here too.
    if (!root.IsMap())
        fail(ThemeError::Kind::NotTheme, path, FailureReason::of(Code::UnknownTheme));
    // The newer form keeps the colours under "palette".
    const YAML::Node palette = root["palette"] && root["palette"].IsMap() ? root["palette"] : root;
    // All sixteen are required, although neither table uses base06 or base07; the lowest-numbered
    // one missing is reported.
    VsCodeTheme::Rgba bases[16];
    for (int n = 0; n < 16; ++n)
        bases[n] = baseColor(path, palette, n);

    VsCodeTheme::Theme theme;
    theme.path = path;
    theme.files = {path};
    theme.name = textOf(root["name"]);
    if (theme.name.isEmpty())
        theme.name = textOf(root["scheme"]);
    const QString variant = textOf(root["variant"]).trimmed().toLower();
    if (variant == u"light" || variant == u"dark")
        theme.type = variant;
    for (const Key &key : Keys) {
        // A copy, so a row's alpha does not reach other users of the same base: base0A serves both
        // an opaque and a translucent match background.
        VsCodeTheme::Rgba color = bases[key.base];
        color.alpha = key.alpha;
        theme.colors.insert(QLatin1String(key.key), color);
    }
    for (const Scope &scope : Scopes) {
        VsCodeTheme::TokenRule rule;
        rule.selectors = {QLatin1String(scope.scope)};
        rule.foreground = bases[scope.base];
        theme.rules.append(rule);
    }
    return theme;
}

} // namespace

VsCodeTheme::Theme read(const QString &path, const QByteArray &bytes)
{
    try {
        return readScheme(path, bytes);
    } catch (const YAML::Exception &e) { // a node of another type than a scheme's
        FailureReason reason = FailureReason::named(Code::NotYaml, QString::fromStdString(e.msg));
        reason.line = e.mark.line + 1;
        fail(ThemeError::Kind::NotTheme, path, reason);
    }
}

} // namespace Base16Scheme

} // namespace pigmara

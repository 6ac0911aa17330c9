#include "theme/vscodetheme.h"

#include "model/colortext.h"
#include "theme/jsonwithcomments.h"
#include "theme/textmateglobals.h"
#include "theme/themeerror.h"
#include "theme/themefile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace VsCodeTheme
{
namespace
{

using Kind = ThemeError::Kind;
using Code = FailureReason::Code;

[[noreturn]] void fail(Kind kind, const QString &path, const FailureReason &reason)
{
    throw ThemeError(kind, path, reason);
}

[[noreturn]] void fail(Kind kind, const QString &path, Code code, const QString &name = {})
{
    fail(kind, path, FailureReason::named(code, name));
}

std::optional<Rgba> colorOf(const QJsonValue &value)
{
    return value.isString() ? parseColor(value.toString()) : std::nullopt;
}

// A scope as a string may list several selectors between commas; a list holds one per entry.
QStringList selectorsOf(const QJsonValue &scope)
{
    QStringList pieces;
    if (scope.isString())
        pieces = scope.toString().split(u',');
    else if (scope.isArray())
        for (const QJsonValue &entry : scope.toArray())
            if (entry.isString())
                pieces.append(entry.toString());
    QStringList selectors;
    for (const QString &piece : std::as_const(pieces)) {
        const QString selector = piece.simplified();
        if (!selector.isEmpty())
            selectors.append(selector);
    }
    return selectors;
}

TokenRule ruleOf(const QJsonObject &entry)
{
    TokenRule rule;
    rule.selectors = selectorsOf(entry.value(QStringLiteral("scope")));
    const QJsonObject settings = entry.value(QStringLiteral("settings")).toObject();
    rule.foreground = colorOf(settings.value(QStringLiteral("foreground")));
    rule.background = colorOf(settings.value(QStringLiteral("background")));
    const QJsonValue fontStyle = settings.value(QStringLiteral("fontStyle"));
    if (fontStyle.isString())
        rule.fontStyle = fontStyle.toString();
    return rule;
}

QJsonObject parsed(const QString &path, const QByteArray &bytes)
{
    const auto parsed = JsonWithComments::parse(bytes);
    if (const auto *error = std::get_if<JsonWithComments::ParseError>(&parsed)) {
        FailureReason reason = FailureReason::of(Code::NotJson);
        reason.line = error->line;
        reason.jsonError = error->error;
        fail(Kind::NotJson, path, reason);
    }
    const QJsonDocument &document = std::get<QJsonDocument>(parsed);
    if (!document.isObject())
        fail(Kind::NotJson, path, Code::NotJsonObject);
    return document.object();
}

// The token rules of one file: under "tokenColors", or under the older key "settings" that the
// VS Code editor still reads when there is no "tokenColors".
QList<TokenRule> rulesOf(const QString &path, const QJsonObject &root)
{
    QJsonValue tokenColors = root.value(QStringLiteral("tokenColors"));
    if (tokenColors.isString())
        fail(Kind::Unsupported, path, Code::TokenColorsElsewhere, tokenColors.toString());
    if (tokenColors.isUndefined() || tokenColors.isNull())
        tokenColors = root.value(QStringLiteral("settings"));
    QList<TokenRule> rules;
    for (const QJsonValue &entry : tokenColors.toArray())
        if (entry.isObject())
            rules.append(ruleOf(entry.toObject()));
    return rules;
}

// An older theme's scope-less entries of "settings" hold the editor colours under TextMate's
// names; its "colors" win over them.
void takeGlobals(Theme &theme, const QJsonObject &root)
{
    if (root.contains(QStringLiteral("tokenColors")))
        return;
    for (const QJsonValue &entry : root.value(QStringLiteral("settings")).toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.contains(QStringLiteral("scope")))
            continue;
        const QJsonObject settings = object.value(QStringLiteral("settings")).toObject();
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            const QString key = TextMateGlobals::colorKeyOf(it.key());
            if (!key.isEmpty() && !theme.colors.contains(key))
                if (const std::optional<Rgba> color = colorOf(it.value()))
                    theme.colors.insert(key, *color);
        }
    }
}

// The theme's type as its extension declares it: the "uiTheme" ("vs", "vs-dark", "hc-black",
// "hc-light") of the entry of "contributes.themes" in the package.json of the extension's
// folder, found in the theme's folder or one of the two above it, whose "path" is the theme.
// Empty when there is none; a package.json that cannot be read is no reason to refuse a theme.
QString uiThemeOf(const QString &path)
{
    QDir folder = QFileInfo(path).dir();
    for (int up = 0; up < 3; ++up) {
        const QString package = folder.filePath(QStringLiteral("package.json"));
        if (ThemeFile::lookError(package) == 0) {
            try {
                const QJsonObject root = parsed(package, readFile(package, MaxFileSize));
                const QJsonArray themes = root.value(QStringLiteral("contributes"))
                                              .toObject()
                                              .value(QStringLiteral("themes"))
                                              .toArray();
                for (const QJsonValue &entry : themes) {
                    const QJsonObject object = entry.toObject();
                    const QString themePath = object.value(QStringLiteral("path")).toString();
                    if (!themePath.isEmpty() &&
                        ThemeFile::sameFile(folder.filePath(themePath), path))
                        return object.value(QStringLiteral("uiTheme")).toString();
                }
            } catch (const ThemeError &) {
            }
            return {};
        }
        if (!folder.cdUp())
            break;
    }
    return {};
}

// What one file of the chain gives; the files nearer the one asked for win.
void takeInto(Theme &theme, const QString &path, const QJsonObject &root,
              QList<QList<TokenRule>> &rulesByFile)
{
    if (theme.name.isEmpty())
        theme.name = root.value(QStringLiteral("name")).toString();
    if (theme.type.isEmpty())
        theme.type = root.value(QStringLiteral("type")).toString();
    const QJsonObject colors = root.value(QStringLiteral("colors")).toObject();
    for (auto it = colors.begin(); it != colors.end(); ++it)
        if (!theme.colors.contains(it.key()))
            if (const std::optional<Rgba> color = colorOf(it.value()))
                theme.colors.insert(it.key(), *color);
    takeGlobals(theme, root);
    rulesByFile.append(rulesOf(path, root));
}

bool hasColor(const Theme &theme)
{
    if (!theme.colors.isEmpty())
        return true;
    for (const TokenRule &rule : theme.rules)
        if (!rule.selectors.isEmpty() && (rule.foreground || rule.background))
            return true;
    return false;
}

} // namespace

std::optional<Rgba> parseColor(const QString &text)
{
    const qsizetype digits = text.size() - 1;
    if (!text.startsWith(u'#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8))
        return std::nullopt;
    int values[8] = {};
    for (qsizetype i = 1; i < text.size(); ++i) {
        const int d = ColorText::hexDigit(text[i]);
        if (d < 0)
            return std::nullopt;
        values[i - 1] = d;
    }
    const bool shortForm = digits <= 4;
    const auto channel = [&](int n) {
        return shortForm ? values[n] * 17 : values[2 * n] * 16 + values[2 * n + 1];
    };
    Rgba color{channel(0), channel(1), channel(2), 255};
    if (digits == 4 || digits == 8)
        color.alpha = channel(3);
    return color;
}

Theme read(const QString &path)
{
    return read(path, readFile(path, MaxFileSize), MaxFileSize);
}

Theme read(const QString &path, const QByteArray &bytes, qint64 budget)
{
    Theme theme;
    theme.path = path;
    theme.files.append(path);
    QList<QList<TokenRule>> rulesByFile;
    qint64 left = budget - bytes.size();
    QJsonObject root = parsed(path, bytes);
    QString file = path;
    // One file after the other, not one call per include: the chain is bounded in files and in
    // bytes, whatever it holds.
    for (;;) {
        takeInto(theme, file, root, rulesByFile);
        const QJsonValue include = root.value(QStringLiteral("include"));
        if (!include.isString())
            break;
        const QString name = include.toString();
        const QString included = QDir(QFileInfo(file).path()).filePath(name);
        if (const int error = ThemeFile::lookError(included)) {
            FailureReason reason = FailureReason::system(error);
            reason.code = Code::IncludeNotOpened;
            reason.name = name;
            fail(Kind::BadInclude, file, reason);
        }
        for (const QString &before : std::as_const(theme.files))
            if (ThemeFile::sameFile(before, included))
                fail(Kind::BadInclude, file, Code::IncludeLoops, name);
        if (theme.files.size() >= MaxFiles)
            fail(Kind::BadInclude, file,
                 FailureReason::outOfRange(Code::IncludesTooDeep, theme.files.size() + 1,
                                           MaxFiles));
        const QByteArray more = ThemeFile::read(
            included, left, FailureReason::outOfRange(Code::ThemeTooLarge, 0, budget));
        left -= more.size();
        root = parsed(included, more);
        theme.files.append(included);
        file = included;
    }
    // The included file's rules first, so that the including file's win a tie.
    for (qsizetype i = rulesByFile.size() - 1; i >= 0; --i)
        theme.rules.append(rulesByFile[i]);
    if (!hasColor(theme))
        fail(Kind::NoColors, path, Code::NoColors);
    const QString uiTheme = uiThemeOf(path);
    if (!uiTheme.isEmpty())
        theme.type = uiTheme;
    return theme;
}

QByteArray readFile(const QString &path, qint64 limit)
{
    return ThemeFile::read(path, limit, FailureReason::outOfRange(Code::TooLarge, 0, limit));
}

} // namespace VsCodeTheme

#include "theme/vscodetheme.h"

#include "model/colortext.h"
#include "theme/jsonwithcomments.h"
#include "theme/textmateglobals.h"
#include "theme/textmatetheme.h"
#include "theme/themeerror.h"
#include "theme/themefile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace pigmara
{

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
// VS Code editor still reads when there is no "tokenColors". (A "tokenColors" that names a file
// is read by the chain.)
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

// The files of a theme, read one after the other (not one call per include), each counted
// against the chain's bounds: MaxFiles files and budget bytes together, whatever they hold.
class Chain
{
public:
    Chain(Theme &theme, qint64 budget, qint64 used) : m_theme(theme), m_budget(budget)
    {
        m_left = budget - used;
        theme.files.append(theme.path);
    }

    // The file that from names as name (beside it), read: refused when it is missing, is a
    // file of the chain already or one too many.
    std::pair<QString, QByteArray> next(const QString &from, const QString &name)
    {
        const QString file = QDir(QFileInfo(from).path()).filePath(name);
        if (const int error = ThemeFile::lookError(file)) {
            FailureReason reason = FailureReason::system(error);
            reason.code = Code::IncludeNotOpened;
            reason.name = name;
            fail(Kind::BadInclude, from, reason);
        }
        for (const QString &before : std::as_const(m_theme.files))
            if (ThemeFile::sameFile(before, file))
                fail(Kind::BadInclude, from, Code::IncludeLoops, name);
        if (m_theme.files.size() >= MaxFiles)
            fail(Kind::BadInclude, from,
                 FailureReason::outOfRange(Code::IncludesTooDeep, m_theme.files.size() + 1,
                                           MaxFiles));
        QByteArray bytes = ThemeFile::read(
            file, m_left, FailureReason::outOfRange(Code::ThemeTooLarge, 0, m_budget));
        m_left -= bytes.size();
        m_theme.files.append(file);
        return {file, std::move(bytes)};
    }

    // What one file of the chain gives; the files nearer the one asked for win.
    void take(const QString &path, const QJsonObject &root)
    {
        if (m_theme.name.isEmpty())
            m_theme.name = root.value(QStringLiteral("name")).toString();
        if (m_theme.type.isEmpty())
            m_theme.type = root.value(QStringLiteral("type")).toString();
        const QJsonObject colors = root.value(QStringLiteral("colors")).toObject();
        for (auto it = colors.begin(); it != colors.end(); ++it)
            if (!m_theme.colors.contains(it.key()))
                if (const std::optional<Rgba> color = colorOf(it.value()))
                    m_theme.colors.insert(it.key(), *color);
        takeGlobals(m_theme, root);
        const QJsonValue tokenColors = root.value(QStringLiteral("tokenColors"));
        if (!tokenColors.isString()) {
            m_rulesByFile.append(rulesOf(path, root));
            return;
        }
        // The token colours kept in a file of their own, a .tmTheme or a JSON object, as the
        // VS Code editor reads them; the editor colours of a .tmTheme's scope-less entry too.
        const auto [file, bytes] = next(path, tokenColors.toString());
        if (bytes.trimmed().startsWith('<')) {
            const Theme tokens = TextMateTheme::read(file, bytes);
            for (auto it = tokens.colors.begin(); it != tokens.colors.end(); ++it)
                if (!m_theme.colors.contains(it.key()))
                    m_theme.colors.insert(it.key(), it.value());
            m_rulesByFile.append(tokens.rules);
        } else {
            m_rulesByFile.append(rulesOf(file, parsed(file, bytes)));
        }
    }

    // The included files' rules first, so that the including file's win a tie.
    void finish()
    {
        for (qsizetype i = m_rulesByFile.size() - 1; i >= 0; --i)
            m_theme.rules.append(m_rulesByFile[i]);
    }

private:
    Theme &m_theme;
    qint64 m_budget;
    qint64 m_left = 0;
    QList<QList<TokenRule>> m_rulesByFile;
};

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
    Chain chain(theme, budget, bytes.size());
    QJsonObject root = parsed(path, bytes);
    QString file = path;
    for (;;) {
        chain.take(file, root);
        const QJsonValue include = root.value(QStringLiteral("include"));
        if (!include.isString())
            break;
        const auto [included, more] = chain.next(file, include.toString());
        root = parsed(included, more);
        file = included;
    }
    chain.finish();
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

} // namespace pigmara

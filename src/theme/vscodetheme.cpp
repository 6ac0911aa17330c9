#include "theme/vscodetheme.h"

#include "model/colortext.h"
#include "platform/posixfile.h"
#include "theme/jsonwithcomments.h"
#include "theme/vscodethemeerror.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace VsCodeTheme
{
namespace
{

using Kind = VsCodeThemeError::Kind;
using Code = FailureReason::Code;

[[noreturn]] void fail(Kind kind, const QString &path, const FailureReason &reason)
{
    throw VsCodeThemeError(kind, path, reason);
}

[[noreturn]] void fail(Kind kind, const QString &path, Code code, const QString &name = {})
{
    fail(kind, path, FailureReason::named(code, name));
}

struct FileBytes {
    QByteArray bytes;
    std::pair<dev_t, ino_t> identity;
};

FileBytes readFile(const QString &path)
{
    const FailureReason tooLarge = FailureReason::outOfRange(Code::TooLarge, 0, MaxFileSize);
    // Without blocking: a pipe or a device is refused, not waited on.
    PosixFile::Descriptor fd = PosixFile::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {
    };
    if (!fd.isOpen() || ::fstat(fd.get(), &status) != 0)
        fail(Kind::Unreadable, path, FailureReason::system(errno));
    if (S_ISDIR(status.st_mode))
        fail(Kind::Unreadable, path, FailureReason::system(EISDIR));
    if (!S_ISREG(status.st_mode))
        fail(Kind::Unreadable, path, Code::NotRegularFile);
    if (status.st_size > MaxFileSize)
        fail(Kind::TooLarge, path, tooLarge);
    std::optional<QByteArray> bytes = PosixFile::readAll(fd.get(), MaxFileSize);
    if (!bytes)
        fail(Kind::Unreadable, path, FailureReason::system(errno));
    if (bytes->size() > MaxFileSize) // grown since it was looked at
        fail(Kind::TooLarge, path, tooLarge);
    return {*std::move(bytes), {status.st_dev, status.st_ino}};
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

using Chain = QList<std::pair<dev_t, ino_t>>;

// Reads path into theme after what it includes: the included file first, this file's colours
// replacing the included ones and its rules coming after the included rules.
void readInto(Theme &theme, const QString &path, Chain &chain)
{
    const FileBytes file = readFile(path);
    const auto parsed = JsonWithComments::parse(file.bytes);
    if (const auto *error = std::get_if<JsonWithComments::ParseError>(&parsed)) {
        FailureReason reason = FailureReason::of(Code::NotJson);
        reason.line = error->line;
        reason.jsonError = error->error;
        fail(Kind::NotJson, path, reason);
    }
    const QJsonDocument &document = std::get<QJsonDocument>(parsed);
    if (!document.isObject())
        fail(Kind::NotJson, path, Code::NotJsonObject);
    const QJsonObject root = document.object();

    chain.append(file.identity);
    const QJsonValue include = root.value(QStringLiteral("include"));
    if (include.isString()) {
        const QString name = include.toString();
        const QString included = QDir(QFileInfo(path).path()).filePath(name);
        struct stat status {
        };
        if (::stat(PosixFile::encodeName(included).constData(), &status) != 0) {
            FailureReason reason = FailureReason::system(errno);
            reason.code = Code::IncludeNotOpened;
            reason.name = name;
            fail(Kind::BadInclude, path, reason);
        }
        if (chain.contains(std::pair{status.st_dev, status.st_ino}))
            fail(Kind::BadInclude, path, Code::IncludeLoops, name);
        readInto(theme, included, chain);
    }
    chain.removeLast();

    const QString name = root.value(QStringLiteral("name")).toString();
    if (!name.isEmpty())
        theme.name = name;
    const QString type = root.value(QStringLiteral("type")).toString();
    if (!type.isEmpty())
        theme.type = type;
    const QJsonObject colors = root.value(QStringLiteral("colors")).toObject();
    for (auto it = colors.begin(); it != colors.end(); ++it)
        if (const std::optional<Rgba> color = colorOf(it.value()))
            theme.colors.insert(it.key(), *color);
    const QJsonValue tokenColors = root.value(QStringLiteral("tokenColors"));
    if (tokenColors.isString())
        fail(Kind::Unsupported, path, Code::TokenColorsElsewhere, tokenColors.toString());
    for (const QJsonValue &entry : tokenColors.toArray())
        if (entry.isObject())
            theme.rules.append(ruleOf(entry.toObject()));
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
    QList<int> values;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const int d = ColorText::hexDigit(text[i]);
        if (d < 0)
            return std::nullopt;
        values.append(d);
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
    Theme theme;
    theme.path = path;
    Chain chain;
    readInto(theme, path, chain);
    if (!hasColor(theme))
        fail(Kind::NoColors, path, Code::NoColors);
    return theme;
}

} // namespace VsCodeTheme

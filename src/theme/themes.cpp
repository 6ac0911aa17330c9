#include "theme/themes.h"

#include "theme/base16scheme.h"
#include "theme/textmatetheme.h"
#include "theme/themeerror.h"
#include "theme/vscodetheme.h"

namespace pigmara
{

namespace Themes
{
namespace
{

VsCodeTheme::Theme readVsCode(const QString &path, const QByteArray &bytes)
{
    return VsCodeTheme::read(path, bytes);
}

// JSON, perhaps after a comment.
bool isJson(QByteArrayView, char first)
{
    return first == '{' || first == '/';
}

// An XML property list, perhaps after a comment.
bool isXml(QByteArrayView, char first)
{
    return first == '<';
}

// YAML naming the first base colour.
bool isBase16(QByteArrayView text, char)
{
    return text.contains("base00");
}

// Each kind: how its content is told (from the whole text and its first character after a
// byte-order mark and blanks), and its reader into the VS Code form of a theme (colour keys
// and token rules), which the one table of vscodecolors.cpp turns into the items. The first
// kind that claims the content reads it.
struct Reader {
    Kind kind;
    bool (*claims)(QByteArrayView text, char first);
    VsCodeTheme::Theme (*read)(const QString &path, const QByteArray &bytes);
};
const Reader Readers[] = {
    {Kind::VsCode, isJson, readVsCode},
    {Kind::TextMate, isXml, TextMateTheme::read},
    {Kind::Base16, isBase16, Base16Scheme::read},
};

const Reader *readerOf(const QByteArray &bytes)
{
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[at]))
        ++at;
    if (at == bytes.size())
        return nullptr;
    for (const Reader &reader : Readers)
        if (reader.claims(bytes, bytes[at]))
            return &reader;
    return nullptr;
}

} // namespace

std::optional<Kind> kindOf(const QByteArray &bytes)
{
    const Reader *reader = readerOf(bytes);
    return reader ? std::optional(reader->kind) : std::nullopt;
}

VsCodeColors::Scheme fromFile(const QString &path)
{
    const QByteArray bytes = VsCodeTheme::readFile(path);
    if (const Reader *reader = readerOf(bytes))
        return VsCodeColors::convert(reader->read(path, bytes));
    throw ThemeError(ThemeError::Kind::NotTheme, path,
                     FailureReason::of(FailureReason::Code::UnknownTheme));
}

VsCodeColors::Scheme fromVsCodeFile(const QString &path)
{
    return VsCodeColors::fromFile(path);
}

} // namespace Themes

} // namespace pigmara

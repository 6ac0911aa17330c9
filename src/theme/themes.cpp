#include "theme/themes.h"

#include "theme/base16scheme.h"
#include "theme/textmatetheme.h"
#include "theme/themeerror.h"
#include "theme/vscodetheme.h"

namespace Themes
{
namespace
{

using ReadFunction = VsCodeTheme::Theme (*)(const QString &path, const QByteArray &bytes);

VsCodeTheme::Theme readVsCode(const QString &path, const QByteArray &bytes)
{
    return VsCodeTheme::read(path, bytes);
}

// Each kind, its reader into the VS Code form of a theme (colour keys and token rules), which
// the one table of vscodecolors.cpp turns into the items.
struct Reader {
    Kind kind;
    ReadFunction read;
};
const Reader Readers[] = {
    {Kind::VsCode, readVsCode},
    {Kind::TextMate, TextMateTheme::read},
    {Kind::Base16, Base16Scheme::read},
};

} // namespace

std::optional<Kind> kindOf(const QByteArray &bytes)
{
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes[at]))
        ++at;
    if (at == bytes.size())
        return std::nullopt;
    if (bytes[at] == '{' || bytes[at] == '/')
        return Kind::VsCode; // JSON, perhaps after a comment
    if (bytes[at] == '<')
        return Kind::TextMate; // an XML property list, perhaps after a comment
    if (bytes.contains("base00"))
        return Kind::Base16;
    return std::nullopt;
}

VsCodeColors::Scheme fromFile(const QString &path)
{
    const QByteArray bytes = VsCodeTheme::readFile(path);
    const std::optional<Kind> kind = kindOf(bytes);
    for (const Reader &reader : Readers)
        if (kind == reader.kind)
            return VsCodeColors::convert(reader.read(path, bytes));
    throw ThemeError(ThemeError::Kind::NotTheme, path,
                     FailureReason::of(FailureReason::Code::UnknownTheme));
}

VsCodeColors::Scheme fromVsCodeFile(const QString &path)
{
    return VsCodeColors::fromFile(path);
}

} // namespace Themes

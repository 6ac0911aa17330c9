#include "platform/posixfile.h"

#include <algorithm>

namespace pigmara
{

// How a name's bytes are held in a QString, the same on every system.
namespace PosixFile
{

namespace
{

constexpr char16_t EscapeBase = 0xdc00; // U+DC80…U+DCFF hold the bytes 80…FF

bool isEscape(char16_t c)
{
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xff;
}

// The length of the valid UTF-8 sequence at the start of bytes, 0 when there is none.
qsizetype sequenceAt(const unsigned char *bytes, qsizetype left)
{
    const unsigned char b = bytes[0];
    if (b < 0x80)
        return 1;
    qsizetype length;
    char32_t lowest;
    if (b >= 0xc2 && b <= 0xdf)
        length = 2, lowest = 0x80;
    else if (b >= 0xe0 && b <= 0xef)
        length = 3, lowest = 0x800;
    else if (b >= 0xf0 && b <= 0xf4)
        length = 4, lowest = 0x10000;
    else
        return 0;
    if (left < length)
        return 0;
    char32_t c = b & (0x3f >> (length - 1));
    for (qsizetype i = 1; i < length; ++i) {
        if ((bytes[i] & 0xc0) != 0x80)
            return 0;
        c = (c << 6) | (bytes[i] & 0x3f);
    }
    // No overlong forms, no surrogates (those are ours), nothing past U+10FFFF.
    if (c < lowest || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff)
        return 0;
    return length;
}

} // namespace

QByteArray encodeName(const QString &path)
{
    if (std::none_of(path.begin(), path.end(), [](QChar c) { return isEscape(c.unicode()); }))
        return path.toUtf8();
    QByteArray name;
    qsizetype from = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isEscape(path[i].unicode())) {
            name += QStringView(path).mid(from, i - from).toUtf8();
            name += char(path[i].unicode() - EscapeBase);
            from = i + 1;
        }
    }
    return name + QStringView(path).mid(from).toUtf8();
}

QString decodeName(const QByteArray &name)
{
    if (name.isValidUtf8())
        return QString::fromUtf8(name);
    QString path;
    const auto *bytes = reinterpret_cast<const unsigned char *>(name.constData());
    qsizetype from = 0;
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = sequenceAt(bytes + i, name.size() - i);
        if (length > 0) {
            i += length;
            continue;
        }
        path += QString::fromUtf8(name.constData() + from, i - from);
        path += QChar(char16_t(EscapeBase + bytes[i]));
        from = ++i;
    }
    return path + QString::fromUtf8(name.constData() + from, name.size() - from);
}

} // namespace PosixFile

} // namespace pigmara

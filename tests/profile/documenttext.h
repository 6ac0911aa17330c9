#pragma once

#include <QByteArray>
#include <QString>

// Text helpers for the document tests: names and values written as UTF-8 literals.
namespace DocumentText
{

inline QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A UTF-16LE file with its byte-order mark.
inline QByteArray utf16(const char *utf8)
{
    QByteArray out("\xFF\xFE");
    for (QChar c : s(utf8)) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

} // namespace DocumentText

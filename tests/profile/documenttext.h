#pragma once

#include "testtext.h"

#include <QByteArray>
#include <QString>

// Text helpers for the document tests.
namespace DocumentText
{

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

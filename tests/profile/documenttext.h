#pragma once

#include "testtext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#else
#include <QStringDecoder>
#endif

namespace pigmara
{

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

// Code page 932 read independently of the program's own conversion: with Qt's codec (ICU) on
// Linux, with the system's own on Windows, whose Qt has no such codec.
inline QString cp932Text(QByteArrayView bytes)
{
#ifdef _WIN32
    const int size = ::MultiByteToWideChar(932, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring text(size_t(size), L'\0');
    ::MultiByteToWideChar(932, 0, bytes.data(), int(bytes.size()), text.data(), size);
    return QString::fromStdWString(text);
#else
    QStringDecoder decoder("windows-932");
    return decoder.decode(bytes);
#endif
}

} // namespace DocumentText

} // namespace pigmara

#pragma once

#include "model/coloritems.h"
#include "profile/inidocument.h"

#include <QByteArray>
#include <QList>

namespace pigmara
{

// The two contents the crash test's writer switches a large file between: the same 35 colour
// keys with one of two sets of values, in the middle of a few MB of other sections.
namespace CrashContent
{

inline QList<IniEntry> entries(bool second)
{
    QList<IniEntry> out;
    for (int n = 1; n <= ColorItems::Count; ++n)
        out.append({ColorItems::key(n), second ? QStringLiteral("0,1,ffffff,0a0b0c,1")
                                               : QStringLiteral("1,0,000000,ffffff,0")});
    return out;
}

inline QByteArray filler(int from, int count)
{
    QByteArray out;
    for (int s = from; s < from + count; ++s) {
        out += "[Filler" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 40; ++k)
            out +=
                "key" + QByteArray::number(k) + "=" + QByteArray(40, char('a' + k % 26)) + "\r\n";
    }
    return out;
}

// The file with the first (second = false) or the second set of values.
inline QByteArray bytes(bool second)
{
    static const QByteArray base = filler(0, 800) + "[SakuraColor]\r\n" + filler(800, 800);
    IniDocument document = IniDocument::fromBytes(base);
    document.write(QStringLiteral("SakuraColor"), entries(second));
    return document.bytes();
}

} // namespace CrashContent

} // namespace pigmara

#pragma once

// The small files the session's tests start from.
#include "model/coloritems.h"

#include <QByteArray>

namespace pigmara
{

// A colour file with the items first to last, each "1,0,000000,ffffff,0".
inline QByteArray colorFile(int first = 1, int last = ColorItems::Count)
{
    QByteArray bytes = "[SakuraColor]\r\n";
    for (int n = first; n <= last; ++n)
        bytes += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0\r\n";
    return bytes;
}

// A sakura.ini of three types whose items are all "1,0,000000,ffffff,0".
inline QByteArray settingsFile()
{
    QByteArray bytes = "[Other]\r\nnTypesCount=3\r\n";
    for (int t = 0; t < 3; ++t) {
        bytes += "[Types(" + QByteArray::number(t) + ")]\r\nszTypeName=T" + QByteArray::number(t) +
                 "\r\n";
        bytes += colorFile().mid(int(qstrlen("[SakuraColor]\r\n")));
    }
    return bytes;
}

} // namespace pigmara

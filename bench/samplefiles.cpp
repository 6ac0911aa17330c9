#include "samplefiles.h"

#include <QFile>
#include <QList>

namespace
{

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(PIGMARA_REAL_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the fixture %s", name);
    return file.readAll();
}

// The file cut at its section headers: the part before the first header, then each section
// with its header line.
QList<QByteArray> sections(const QByteArray &bytes)
{
    QList<QByteArray> parts{QByteArray()};
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', at);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArray line = bytes.mid(at, end - at);
        if (line.startsWith('['))
            parts.append(QByteArray());
        parts.last() += line;
        at = end;
    }
    return parts;
}

QList<QByteArray> keyLines(const QByteArray &section)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : section.split('\n'))
        if (line.contains('=') && !line.startsWith('['))
            lines.append(line + '\n');
    return lines;
}

} // namespace

namespace SampleFiles
{

QByteArray realColorFile()
{
    return fixture("sakura1x-ppmckc-2004-sjis-crlf.col");
}

QByteArray sakuraIni(qsizetype size)
{
    const QList<QByteArray> parts =
        sections(fixture("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini"));
    QByteArray head;
    QList<QByteArray> types;
    QByteArray tail;
    QList<QByteArray> pool; // key lines for the sections between the types
    for (const QByteArray &part : parts) {
        if (part.startsWith("[Types("))
            types.append(part.mid(part.indexOf('\n') + 1));
        else if (types.isEmpty())
            head += part;
        else
            tail += part;
        if (!part.startsWith("[Types("))
            pool += keyLines(part);
    }
    QByteArray color = "[SakuraColor]\r\n";
    for (const QByteArray &line : realColorFile().split('\n'))
        if (line.startsWith("C["))
            color += line + '\n';
    color += "\r\n";

    constexpr int TypeCount = 20;
    qsizetype fixed = head.size() + color.size();
    for (int t = 0; t < TypeCount; ++t)
        fixed += types[t % types.size()].size() + 12;
    const bool withTail = fixed + tail.size() <= size;
    if (withTail)
        fixed += tail.size();
    const qsizetype gap = std::max<qsizetype>(0, (size - fixed) / (TypeCount + 1));

    QByteArray out = head;
    out.reserve(size + 4096);
    qsizetype next = 0;
    auto filler = [&](int k) {
        if (gap == 0)
            return;
        const qsizetype end = out.size() + gap;
        out += QByteArray("[Filler(") + QByteArray::number(k) + ")]\r\n";
        while (out.size() < end - 2)
            out += pool[next++ % pool.size()];
        out += "\r\n";
    };
    for (int t = 0; t < TypeCount; ++t) {
        filler(t);
        out += QByteArray("[Types(") + QByteArray::number(t) + ")]\r\n";
        out += types[t % types.size()];
        if (t == TypeCount / 2 - 1)
            out += color;
    }
    filler(TypeCount);
    if (withTail)
        out += tail;
    return out;
}

} // namespace SampleFiles

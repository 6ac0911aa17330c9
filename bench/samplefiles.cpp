/*
 * The sample files are built in memory from fixtures read off the disk, and a fixture that can't
 * be read ends the program. The two colour files are returned as they are. The two ini builders
 * take the real file apart and put it together again with extra sections: one puts many small
 * sections before the types, the other repeats the type bodies under new numbers until a size is
 * nearly reached. Both take their SakuraColor section from the first type through colorSection.
 */
#include "samplefiles.h"

#include "filebytes.h"

#include <QList>

namespace pigmara
{

namespace
{

QByteArray fixture(const char *name)
{
    const std::optional<QByteArray> bytes =
        FileBytes::read(QStringLiteral(PIGMARA_REAL_FIXTURES "/") + QLatin1String(name));
    if (!bytes)
        qFatal("cannot read the fixture %s", name);
    return *bytes;
}

// The file cut at its section headers: the part before the first header, then each section
// with its header line.
QList<QByteArray> sections(const QByteArray &bytes)
{
    // Starts with an empty part, so lines before the first header have a place to go; joining all
    // parts gives the input back.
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

// A SakuraColor section with the item lines of the text, and a blank line.
QByteArray colorSection(const QByteArray &text)
{
    // Splitting at the line feed leaves the carriage return on each line, so adding the line feed
    // back restores CR LF. The text may start with its own header: a header ends the search only
    // once an item was taken.
    QByteArray color = "[SakuraColor]\r\n";
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith("C["))
            color += line + '\n';
        else if (line.startsWith('[') && color.contains("C["))
            break; // the next section
    }
    return color + "\r\n";
}

} // namespace

namespace SampleFiles
{

QByteArray realColorFile()
{
    return fixture("sakura1x-ppmckc-2004-sjis-crlf.col");
}

QByteArray realColorFile57()
{
    return fixture("sakura2x-monokai-2017-utf8bom-lf.col");
}

QByteArray sakuraIniAfterSections(int count)
{
    const QByteArray real = fixture("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini");
    // The 2 skips the CR LF before the header; a failed search gives -1 + 2 = 1, which the test
    // below catches.
    const qsizetype typesAt = real.indexOf("\r\n[Types(0)]\r\n") + 2;
    if (typesAt < 2)
        qFatal("the real sakura.ini has no [Types(0)]");
    QByteArray out = real.left(typesAt);
    out.reserve(real.size() + qsizetype(count) * 32);
    for (int n = 0; n < count; ++n) {
        const QByteArray number = QByteArray::number(n);
        out += "[Section(" + number + ")]\r\nkey=" + number + "\r\n";
    }
    out += colorSection(real.mid(typesAt));
    out += real.mid(typesAt);
    return out;
}

QByteArray sakuraIni(qsizetype size)
{
    const QList<QByteArray> parts =
        sections(fixture("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini"));
    QByteArray head;
    QList<QByteArray> types; // the lines after each [Types(n)] header
    QByteArray tail;
    for (const QByteArray &part : parts) {
        // The old header is cut off because the types are numbered anew when written.
        if (part.startsWith("[Types("))
            types.append(part.mid(part.indexOf('\n') + 1));
        else if (types.isEmpty())
            head += part;
        else
            tail += part;
    }
    const QByteArray color = colorSection(types.first());

    // As many types as fit the size, each about 3.6 KB with its header.
    const qsizetype body = size - head.size() - tail.size() - color.size();
    int count = 0;
    // 16 bytes stand for the header line: "[Types(0)]" with CR LF takes 12, a five-digit number
    // 16.
    for (qsizetype at = 0; at + types[count % types.size()].size() + 16 <= body; ++count)
        at += types[count % types.size()].size() + 16;
    // A size too small for even one type still gets one, so the result can exceed the size asked
    // for.
    count = std::max(count, 1);

    constexpr int EditorMaxTypes = 60;
    const QByteArray counted =
        "nTypesCount=" + QByteArray::number(std::min(count, EditorMaxTypes));
    const qsizetype countAt = head.indexOf("\nnTypesCount=") + 1;
    if (countAt <= 0)
        qFatal("the real sakura.ini has no nTypesCount");
    // Replaces only up to the carriage return, so the line ending stays; with 280 types written
    // the line says 60.
    head.replace(countAt, head.indexOf('\r', countAt) - countAt, counted);

    QByteArray out = head;
    out.reserve(size + 8192);
    for (int t = 0; t < count; ++t) {
        out += "[Types(" + QByteArray::number(t) + ")]\r\n";
        out += types[t % types.size()];
        if (t == count / 2)
            out += color;
    }
    out += tail;
    return out;
}

} // namespace SampleFiles

} // namespace pigmara

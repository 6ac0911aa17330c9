// Arbitrary bytes as a profile file: reads of names found in it must stay within the value cut,
// and a write must bring its value back while every other line keeps its bytes.

#include "fuzzcheck.h"

#include "platform/profileerror.h"
#include "profile/inidocument.h"
#include "profile/textencoding.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

using namespace pigmara;

namespace
{

using Fuzz::check;

constexpr qsizetype maxValueBytes = 1024;

// A line of the file as code units, with its line end (CR LF, LF, CR or none).
struct Line {
    QByteArray content;
    QByteArray end;
    QByteArray whole() const { return content + end; }
    friend bool operator==(const Line &, const Line &) = default;
};

uint unitAt(const QByteArray &bytes, qsizetype i, int width)
{
    if (width == 1)
        return uchar(bytes.at(i));
    return uint(uchar(bytes.at(i))) | uint(uchar(bytes.at(i + 1))) << 8;
}

// The lines of bytes after the mark; a stray odd byte of UTF-16 ends the last line.
QList<Line> splitLines(const QByteArray &bytes, qsizetype offset, int width)
{
    QList<Line> lines;
    const qsizetype units = (bytes.size() - offset) / width;
    qsizetype start = 0;
    auto at = [&](qsizetype i) { return unitAt(bytes, offset + i * width, width); };
    auto slice = [&](qsizetype from, qsizetype to) {
        return bytes.mid(offset + from * width, (to - from) * width);
    };
    for (qsizetype i = 0; i < units; ++i) {
        const uint u = at(i);
        if (u != '\r' && u != '\n')
            continue;
        qsizetype after = i + 1;
        if (u == '\r' && after < units && at(after) == '\n')
            ++after;
        lines.append(Line{slice(start, i), slice(i, after)});
        start = after;
        i = after - 1;
    }
    Line last{slice(start, units), QByteArray()};
    last.content += bytes.mid(offset + units * width); // the odd byte, if any
    if (!last.content.isEmpty())
        lines.append(last);
    return lines;
}

QByteArray encoded(TextEncoding encoding, const QString &text)
{
    const auto bytes = TextEncodingRules::encode(encoding, text);
    check(bool(bytes), "a written text cannot be encoded again", text);
    return *bytes;
}

QByteArray asciiUnits(const char *text, int width)
{
    QByteArray out;
    for (const char *c = text; *c; ++c) {
        out.append(*c);
        if (width == 2)
            out.append('\0');
    }
    return out;
}

QString trimSpaces(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

// How the service compares names: trimmed of spaces, ASCII case ignored.
QString matchForm(const QString &name)
{
    QString out = trimSpaces(name);
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return out;
}

// Section and key names as they appear in the file, plus a few the program itself uses.
struct Names {
    QStringList sections;
    QStringList keys;
};

Names namesIn(const IniDocument &document, Fuzz::Choices &choices)
{
    const TextEncoding encoding = document.encoding();
    const QString text = TextEncodingRules::decode(
        encoding, QByteArrayView(document.bytes()).sliced(TextEncodingRules::markSize(encoding)));
    Names names;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &line : lines) {
        if (line.startsWith(u'[') && names.sections.size() < 12) {
            const qsizetype close = line.indexOf(u']');
            names.sections.append(close < 0 ? line.mid(1) : line.mid(1, close - 1));
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && names.keys.size() < 24)
            names.keys.append(line.left(equals));
    }
    names.sections << QStringLiteral("SakuraColor") << QStringLiteral("Types(3)")
                   << QStringLiteral("  sakuracolor ") << QString();
    names.keys << QStringLiteral("C[TXT]") << QStringLiteral("szTypeName")
               << QStringLiteral("c[txt]") << QString::fromUtf8("色");
    // A found name in another case and with spaces around it matches the same line.
    if (names.sections.size() > 4) {
        names.sections << QStringLiteral(" ") + names.sections.at(choices.below(4)).toUpper();
    }
    return names;
}

// A value the service gives back exactly: no blanks at its ends, not inside a pair of quotes.
QString valueFrom(Fuzz::Choices &choices)
{
    static const QString alphabet = QString::fromUtf8("0123456789abcdefABCXYZ,;=[]\"' \t色◆ｱ漢");
    QString value;
    const qsizetype length = choices.oneIn(16) ? 1100 + choices.below(64) : choices.below(40);
    for (qsizetype i = 0; i < length; ++i)
        value += alphabet.at(choices.below(alphabet.size()));
    for (bool changed = true; changed;) {
        const qsizetype size = value.size();
        while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t'))
            value.remove(0, 1);
        while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
            value.chop(1);
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
            value.back() == value.front())
            value.chop(1);
        changed = value.size() != size;
    }
    return value;
}

// A read never gives more than the cut allows.
void checkCut(const IniDocument &document, const QString &value)
{
    const TextEncoding encoding = document.encoding();
    const int width = TextEncodingRules::unitSize(encoding);
    check(value.size() <= maxValueBytes / width, "a read came back longer than the cut", value);
    if (value.contains(QChar::ReplacementCharacter))
        return; // decoded from damaged bytes: its length in the file is not its encoded length
    if (const auto bytes = TextEncodingRules::encode(encoding, value))
        check(bytes->size() <= maxValueBytes, "a read came back over 1024 bytes", value);
}

// The only line changes a one-key write may make: that key's line gets the new value after its
// '=', or new lines ([section], key=value) are added, the last line getting a line end first.
void checkLinesKept(const QByteArray &before, const QByteArray &after, TextEncoding encoding,
                    const QString &section, const QString &key, const QString &value)
{
    const qsizetype mark = TextEncodingRules::markSize(encoding);
    const int width = TextEncodingRules::unitSize(encoding);
    check(after.left(mark) == before.left(mark) || before.isEmpty(), "the mark changed");
    const QList<Line> oldLines = splitLines(before, mark, width);
    const QList<Line> newLines = splitLines(after, mark, width);

    qsizetype prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() &&
           oldLines.at(prefix) == newLines.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines.at(oldLines.size() - 1 - suffix) == newLines.at(newLines.size() - 1 - suffix))
        ++suffix;
    const QList<Line> removed = oldLines.mid(prefix, oldLines.size() - prefix - suffix);
    QList<Line> added = newLines.mid(prefix, newLines.size() - prefix - suffix);
    const QString change = QString::fromLatin1(before.toHex() + " -> " + after.toHex());
    check(removed.size() <= 1, "a write changed more than one existing line", change);

    const QByteArray valueBytes = encoded(encoding, value);
    if (removed.size() == 1) {
        const Line &old = removed.first();
        check(!added.isEmpty(), "a write removed a line", change);
        const Line &now = added.first();
        if (old.end.isEmpty() && now.content == old.content) {
            // The last line got its line end so that new lines could follow.
            check(suffix == 0 && !now.end.isEmpty(), "a line lost its bytes", change);
            added.removeFirst();
        } else {
            // The key's own line: everything up to '=' and the line end keep their bytes.
            const qsizetype keep = now.content.size() - valueBytes.size();
            check(added.size() == 1, "a replaced value came with other lines", change);
            check(keep >= width && now.content.endsWith(valueBytes) &&
                      now.content.left(keep) == old.content.left(keep) && now.end == old.end &&
                      unitAt(now.content, keep - width, width) == '=',
                  "a replaced line did not keep its bytes before the value", change);
            return;
        }
    }
    // What is left are whole new lines: possibly the header, then key=value.
    check(added.size() <= 2, "a write added more than two lines", change);
    const QByteArray keyLine =
        encoded(encoding, trimSpaces(key)) + asciiUnits("=", width) + valueBytes;
    const QByteArray header =
        asciiUnits("[", width) + encoded(encoding, trimSpaces(section)) + asciiUnits("]", width);
    if (added.size() == 2)
        check(added.first().content == header, "a new section got a wrong header", change);
    if (!added.isEmpty()) {
        check(added.last().content == keyLine, "a new key got a wrong line", change);
        check(!added.last().end.isEmpty(), "a new key line has no line end", change);
    }
}

struct Pair {
    QString section;
    QString key;
};

void fuzzOne(const QByteArray &input)
{
    Fuzz::Choices choices(input);
    IniDocument document = IniDocument::fromBytes(input);
    const Names names = namesIn(document, choices);

    QList<Pair> pairs;
    QStringList results;
    for (int i = 0; i < 24; ++i) {
        Pair pair{names.sections.at(choices.below(names.sections.size())),
                  names.keys.at(choices.below(names.keys.size()))};
        const QString value = document.read(pair.section, pair.key, QString());
        checkCut(document, value);
        pairs.append(pair);
        results.append(value);
    }

    const QByteArray before = document.bytes();
    const QString section = choices.oneIn(8)
                                ? QStringLiteral("New section")
                                : names.sections.at(choices.below(names.sections.size()));
    QList<IniEntry> entries;
    const int count = choices.oneIn(4) ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        const QString key = choices.oneIn(8) ? QStringLiteral("NewKey%1").arg(i)
                                             : names.keys.at(choices.below(names.keys.size()));
        if (i == 1 && matchForm(key) == matchForm(entries.first().first))
            break;
        entries.append({key, valueFrom(choices)});
    }
    try {
        document.write(section, entries);
    } catch (const ProfileError &) {
        check(document.bytes() == before, "a refused write changed the document");
        return;
    }
    const QByteArray after = document.bytes();
    check(TextEncodingRules::detect(after) == document.encoding(), "the encoding changed");
    const IniDocument reread = IniDocument::fromBytes(after);
    for (const auto &[key, value] : entries) {
        const QString back = reread.read(section, key, QStringLiteral("<missing>"));
        const qsizetype valueSize = encoded(document.encoding(), value).size();
        if (valueSize <= maxValueBytes) {
            check(back == value, "a written value did not come back",
                  section + u'/' + key + u'=' + value + QStringLiteral(" read ") + back);
        } else {
            // Cut to the longest start of whole characters that fits.
            const qsizetype backSize = encoded(document.encoding(), back).size();
            check(value.startsWith(back) && backSize <= maxValueBytes &&
                      backSize > maxValueBytes - 4,
                  "a long value came back cut wrongly", back);
        }
        check(document.read(section, key, QStringLiteral("<missing>")) == back,
              "the edited document reads otherwise than its bytes");
    }
    // A batch does what the same writes one by one would do, and each of those keeps its lines.
    IniDocument single = IniDocument::fromBytes(before);
    for (const IniEntry &entry : entries) {
        const QByteArray was = single.bytes();
        single.write(section, {entry});
        checkLinesKept(was, single.bytes(), document.encoding(), section, entry.first,
                       entry.second);
    }
    check(single.bytes() == after, "a batch wrote otherwise than its writes one by one");
    // The same write again changes nothing.
    single.write(section, entries);
    check(single.bytes() == after, "a repeated write changed the file");

    // Nothing else reads differently.
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const Pair &pair = pairs.at(i);
        bool written = matchForm(pair.section) == matchForm(section);
        bool sameKey = false;
        for (const auto &entry : entries)
            sameKey = sameKey || matchForm(entry.first) == matchForm(pair.key);
        if (written && sameKey)
            continue;
        check(reread.read(pair.section, pair.key, QString()) == results.at(i),
              "a write changed another key's value", pair.section + u'/' + pair.key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    fuzzOne(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}

#include "profile/inidocument.h"
#include "profile/iniindex.h"
#include "profile/textencoding.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace pigmara;

namespace
{

// The read rules written the plain way, one line after another, as the reference the document's
// reads must agree with: the document finds its headers and keys by searching for their first
// character, sixteen bytes at a time, and must come to the same lines.
class PlainReader
{
public:
    // The byte-order mark is skipped here, so the first line starts at unit 0 and a '[' right
    // after the mark counts as a header.
    PlainReader(const QByteArray &bytes, TextEncoding encoding)
        : m_encoding(encoding),
          m_units(unitsFrom(bytes, encoding, TextEncodingRules::markSize(encoding)))
    {
    }

    // The value as the rules give it (before any cut to 1024 bytes), or nothing.
    std::optional<QString> read(const QString &section, const QString &key) const
    {
        // Both names are encoded like the file and folded once, so the scan compares units and
        // decodes nothing but the final value. Neither is trimmed here: callers pass names without
        // outer blanks.
        const std::vector<uint> wantSection = folded(unitsOf(section));
        const std::vector<uint> wantKey = folded(unitsOf(key));
        bool inSection = false;
        bool sectionSeen = false;
        for (size_t pos = 0; pos < m_units.size();) {
            size_t end = pos;
            while (end < m_units.size() && m_units[end] != '\r' && m_units[end] != '\n')
                ++end;
            // CR LF is one line end, a lone CR or LF is one too. In "a\r\nb" the line ends at 1
            // and the next one starts at 3.
            size_t next = end;
            if (next < m_units.size())
                next +=
                    m_units[next] == '\r' && next + 1 < m_units.size() && m_units[next + 1] == '\n'
                        ? 2
                        : 1;
            const size_t first = skipBlanks(pos, end);
            if (first < end && m_units[first] == '[') {
                if (sectionSeen)
                    return std::nullopt; // only the first section of a name counts
                // Without a ']' this gives end, so an unclosed name runs to the end of its line.
                // The search steps over whole characters: in "[\x81]S]" the first ']' is the
                // second byte of a double-byte character, and only the last one closes the name.
                const size_t close = findChar(first + 1, end, ']');
                const size_t nameStart = skipBlanks(first + 1, close);
                const std::vector<uint> name(m_units.begin() + nameStart,
                                             m_units.begin() + trimEnd(nameStart, close));
                // Plain assignment is enough, since a header met after the wanted section has
                // already returned above. A header with another name switches key matching off
                // again.
                inSection = folded(name) == wantSection;
                sectionSeen = inSection;
            } else if (inSection && first < end && m_units[first] != ';') {
                // A line without '=' gives equals == end and is passed over. An empty name before
                // the '=' is a key like any other, so "=e" answers a read of the empty key.
                const size_t equals = findChar(first, end, '=');
                const std::vector<uint> name(m_units.begin() + first,
                                             m_units.begin() + trimEnd(first, equals));
                if (equals < end && folded(name) == wantKey) {
                    // Blanks go first, then one matching pair of quotes; the length check keeps a
                    // lone quote from serving as both ends. For z="q" start and stop go from 2 and
                    // 5 to 3 and 4, which leaves q.
                    size_t start = skipBlanks(equals + 1, end);
                    size_t stop = trimEnd(start, end);
                    if (stop - start >= 2 && (m_units[start] == '"' || m_units[start] == '\'') &&
                        m_units[stop - 1] == m_units[start]) {
                        ++start;
                        --stop;
                    }
                    return decode(start, stop);
                }
            }
            pos = next;
        }
        return std::nullopt;
    }

private:
    static bool isBlank(uint u) { return u == ' ' || u == '\t' || u == '\v'; }
    bool dbcs() const { return m_encoding == TextEncoding::Cp932; }
    static bool isLead(uint b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
    static bool isTrail(uint b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

    // A lead byte takes its neighbour only if that is a trail byte within the range. 81 5B is one
    // character of two bytes, but in 81 3D the '=' stays a character of its own, because 3D lies
    // below the trail range.
    size_t charLength(const std::vector<uint> &units, size_t i, size_t end) const
    {
        return dbcs() && isLead(units[i]) && i + 1 < end && isTrail(units[i + 1]) ? 2 : 1;
    }
    size_t skipBlanks(size_t i, size_t end) const
    {
        while (i < end && isBlank(m_units[i]))
            ++i;
        return i;
    }
    // Walking backwards byte by byte cannot split a double-byte character: trail bytes start at
    // 0x40 and the blanks all lie below that.
    size_t trimEnd(size_t start, size_t end) const
    {
        while (end > start && isBlank(m_units[end - 1]))
            --end;
        return end;
    }
    // Returns end when nothing is found, and also when i already equals end, as for a line that is
    // just "[".
    size_t findChar(size_t i, size_t end, uint u) const
    {
        for (; i < end; i += charLength(m_units, i, end))
            if (m_units[i] == u)
                return i;
        return end;
    }
    // Lowers ASCII letters only, and only where the unit is a character by itself. In 90 46 the
    // second byte equals 'F' but must stay, or the name would turn into another character.
    std::vector<uint> folded(std::vector<uint> units) const
    {
        for (size_t i = 0; i < units.size();) {
            const size_t n = charLength(units, i, units.size());
            if (n == 1 && units[i] >= 'A' && units[i] <= 'Z')
                units[i] += 'a' - 'A';
            i += n;
        }
        return units;
    }
    // Only whole units are taken, so an odd last byte of a two-byte encoding is dropped. Two-byte
    // units are put together low byte first.
    static std::vector<uint> unitsFrom(const QByteArray &bytes, TextEncoding encoding,
                                       qsizetype offset)
    {
        const int width = TextEncodingRules::unitSize(encoding);
        std::vector<uint> units;
        for (qsizetype i = offset; i + width <= bytes.size(); i += width)
            units.push_back(width == 1 ? uint(uchar(bytes[i]))
                                       : uint(uchar(bytes[i])) | uint(uchar(bytes[i + 1])) << 8);
        return units;
    }
    // The name must be encodable in the file's encoding, since the result is dereferenced
    // directly. Offset 0 is right because names are encoded without a mark.
    std::vector<uint> unitsOf(const QString &text) const
    {
        return unitsFrom(*TextEncodingRules::encode(m_encoding, text), m_encoding, 0);
    }
    QString decode(size_t start, size_t stop) const
    {
        QByteArray bytes;
        for (size_t i = start; i < stop; ++i) {
            bytes.append(char(m_units[i] & 0xFF));
            if (TextEncodingRules::unitSize(m_encoding) == 2)
                bytes.append(char(m_units[i] >> 8));
        }
        return TextEncodingRules::decode(m_encoding, bytes);
    }

    TextEncoding m_encoding;
    std::vector<uint> m_units;
};

// Pieces of files that put headers, keys, comments, double-byte characters with '[' or ']' as
// their second byte, and long plain runs at every position of a 64-byte block.
QByteArray randomFile(std::mt19937 &random, TextEncoding encoding)
{
    // Line ends are pieces of their own, so a header or key often shares its line with whatever
    // came before it. That gives cases such as text in front of a '[' or a second '=' in a value.
    static const std::vector<QByteArray> ascii{
        "[S]", "[s]",        " [S] ",     "\t[a]", "[C[TXT]", "k=v",  " K = 'v' ", ";k=c", "k",
        "=e",  "c[txt]=1,0", "C[TXT] =2", "x[S]",  "z=\"q\"", "[",    "]",         "=",    " ",
        "\t",  "\v",         "\r\n",      "\n",    "\r",      "\r\n", "\n",        "k2=w",
    };
    // The lone 81 at the end takes the first byte of the next piece as its trail byte when that
    // fits, so a following "[S]" stops being a header.
    static const std::vector<QByteArray> cp932{"\x81[",       "\x81]",    "[\x81]S]", "\x83\x5b=1",
                                               "k\x81=\x81=", "\x90\x46", "\x81"};
    static const std::vector<QByteArray> utf8{"\xC3\xA9", "[\xC3\xA9]", "\xE3\x81\x82=1"};
    QByteArray body;
    const int pieces = int(random() % 120);
    for (int i = 0; i < pieces; ++i) {
        // One pick in ten is a run of up to 89 equal characters, which moves later pieces across
        // block borders. Another one in ten goes to the encoding's own pieces; UTF-16 has none and
        // falls through to the ASCII list.
        const unsigned pick = random() % 10;
        if (pick == 0)
            body += QByteArray(int(random() % 90), "xk "[random() % 3]);
        else if (pick == 1 && encoding == TextEncoding::Cp932)
            body += cp932[random() % cp932.size()];
        else if (pick == 1 && encoding == TextEncoding::Utf8Bom)
            body += utf8[random() % utf8.size()];
        else
            body += ascii[random() % ascii.size()];
    }
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return "\xEF\xBB\xBF" + body;
    // The body is pure ASCII in this encoding, so a zero high byte after each character is all the
    // widening needed.
    case TextEncoding::Utf16LeBom: {
        QByteArray wide("\xFF\xFE", 2);
        for (char c : body) {
            wide.append(c);
            wide.append('\0');
        }
        return wide;
    }
    // No mark is added, and no piece contains EF or FF, so the body cannot be taken for a marked
    // file.
    case TextEncoding::Cp932:
        break;
    }
    return body;
}

TEST(DifferentialReads, AgreeWithTheLineByLineRules)
{
    std::mt19937 random(20261224);
    const QString sections[] = {QStringLiteral("S"),     QStringLiteral("s"), QStringLiteral("a"),
                                QStringLiteral("C[TXT"), QStringLiteral("x"), QString()};
    const QString keys[] = {QStringLiteral("k"),      QStringLiteral("K"),
                            QStringLiteral("c[txt]"), QStringLiteral("C[TXT]"),
                            QStringLiteral("z"),      QStringLiteral("k2"),
                            QStringLiteral("ゼ"), // 83 5B in code page 932
                            QStringLiteral("あ"),     QString()};
    const TextEncoding encodings[] = {TextEncoding::Cp932, TextEncoding::Utf8Bom,
                                      TextEncoding::Utf16LeBom};
    // No piece contains a parenthesis, so no value in a file can be mistaken for this default.
    const QString missing = QStringLiteral("(missing)");
    for (int round = 0; round < 3000; ++round) {
        // Every other file with section names that share a hash all the time.
        IniIndex::narrowHashForTests(round % 2 == 1);
        // The hash setting alternates every round and the encoding every three, so six rounds in a
        // row cover each encoding with both settings.
        const TextEncoding encoding = encodings[round % 3];
        const QByteArray file = randomFile(random, encoding);
        // One document answers all 54 reads of the round, 6 sections by 9 keys, so anything
        // wrongly carried over from an earlier read would show. Each listing starts from a new
        // document instead.
        const IniDocument document = IniDocument::fromBytes(file);
        const PlainReader reference(file, encoding);
        for (const QString &section : sections) {
            // A section's listing agrees with the reads: each ASCII key has the value a read
            // of it gives.
            for (const auto &[key, value] : IniDocument::fromBytes(file).entries(section)) {
                // Other keys are left out because a damaged character, such as a lone lead byte,
                // need not encode back to the bytes it was decoded from.
                bool ascii = true;
                for (QChar c : key)
                    ascii = ascii && c.unicode() < 0x80;
                if (ascii) {
                    ASSERT_EQ(value, reference.read(section, key).value_or(missing))
                        << round << " [" << section.toStdString() << "] " << key.toStdString()
                        << ": " << file.toHex().constData();
                }
            }
            for (const QString &key : keys) {
                const QString expected = reference.read(section, key).value_or(missing);
                const QString value = document.read(section, key, missing);
                // A value longer than the read buffer comes cut; its start must agree.
                const bool cut = value.size() < expected.size() && value.size() >= 500 &&
                                 expected.startsWith(value);
                // In UTF-16 the 1024 bytes hold 512 units, so the bound of 500 accepts a real cut
                // while a value that stops much earlier still fails.
                ASSERT_TRUE(value == expected || cut)
                    << round << " [" << section.toStdString() << "] " << key.toStdString() << ": "
                    << value.toStdString() << " / " << expected.toStdString() << ": "
                    << file.toHex().constData();
            }
        }
    }
    // The setting belongs to the class and not to one document, so it would otherwise reach later
    // tests in the same process.
    IniIndex::narrowHashForTests(false);
}

} // namespace

#pragma once

#include "profile/bytescan.h"

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

#include <cstring>

namespace pigmara
{

// A profile file's text as code units: bytes for code page 932 and UTF-8, 16-bit little-endian
// units for UTF-16LE. Positions are unit indexes counted after the byte-order mark. Everything
// the profile rules look for (line ends, blanks, brackets, '=', ';', quotes, ASCII letters) is
// a single unit; in code page 932 a lead byte and its trail byte are one character, so a trail
// byte that looks like '[', ']' or a letter is never taken for one.
template <int Width> struct IniUnits {
    const uchar *data = nullptr;
    qsizetype size = 0;
    bool dbcs = false;

    static IniUnits over(const QByteArray &bytes, qsizetype offset, bool dbcs)
    {
        IniUnits units;
        units.data = reinterpret_cast<const uchar *>(bytes.constData()) + offset;
        units.size = (bytes.size() - offset) / Width;
        units.dbcs = dbcs;
        return units;
    }

    uint at(qsizetype i) const
    {
        if constexpr (Width == 1)
            return data[i];
        else
            return uint(data[2 * i]) | uint(data[2 * i + 1]) << 8;
    }

    static bool isLeadByte(uint b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
    static bool isTrailByte(uint b)
    {
        return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
    }
    static bool isBlank(uint u) { return u == ' ' || u == '\t' || u == '\v'; }
    static bool isLineEnd(uint u) { return u == '\r' || u == '\n'; }

    // Units of the character that starts at i, not reaching end.
    qsizetype charLength(qsizetype i, qsizetype end) const
    {
        if (Width == 1 && dbcs && isLeadByte(at(i)) && i + 1 < end && isTrailByte(at(i + 1)))
            return 2;
        return 1;
    }

    // The first CR or LF at or after from, or size.
    qsizetype lineEnd(qsizetype from) const
    {
        if constexpr (Width == 1) {
            // Eight bytes at a time: most of a large file is plain line content.
            constexpr quint64 ones = 0x0101010101010101ULL;
            constexpr quint64 highs = 0x8080808080808080ULL;
            qsizetype i = from;
            for (; i + 8 <= size; i += 8) {
                quint64 word;
                std::memcpy(&word, data + i, 8);
                const quint64 lf = word ^ (ones * '\n');
                const quint64 cr = word ^ (ones * '\r');
                if (((lf - ones) & ~lf & highs) | ((cr - ones) & ~cr & highs))
                    break;
            }
            for (; i < size; ++i) {
                if (isLineEnd(data[i]))
                    return i;
            }
            return size;
        } else {
            for (qsizetype i = from; i < size; ++i) {
                if (isLineEnd(at(i)))
                    return i;
            }
            return size;
        }
    }

    // Where the next line starts, given the end of a line's content (CR LF, LF or CR).
    qsizetype nextLine(qsizetype contentEnd) const
    {
        if (contentEnd >= size)
            return size;
        if (at(contentEnd) == '\r' && contentEnd + 1 < size && at(contentEnd + 1) == '\n')
            return contentEnd + 2;
        return contentEnd + 1;
    }

    // Whether only blanks stand between the start of i's line and i.
    bool startsLine(qsizetype i) const
    {
        while (i > 0 && isBlank(at(i - 1)))
            --i;
        return i == 0 || isLineEnd(at(i - 1));
    }

    // The first unit in [from, end) that is a or b (never a blank or a line end) and the first
    // non-blank of its line, or end. Neither can then be the second byte of a double-byte
    // character: a blank, a line end or the start of the file stands before it. This is how
    // headers and keys are found without walking every line: most of a large file is passed
    // over sixteen bytes at a time.
    qsizetype findFirstOnLine(qsizetype from, qsizetype end, uint a, uint b) const
    {
        if constexpr (Width == 1) {
            for (qsizetype i = from; i < end; ++i) {
                i = ByteScan::nextAfterLow(data, i, end, uchar(a), uchar(b));
                if (i < end && startsLine(i))
                    return i;
            }
        } else {
            for (qsizetype i = from; i < end; ++i) {
                const uint u = at(i);
                if ((u == a || u == b) && startsLine(i))
                    return i;
            }
        }
        return end;
    }

    qsizetype skipBlanks(qsizetype i, qsizetype end) const
    {
        while (i < end && isBlank(at(i)))
            ++i;
        return i;
    }

    qsizetype trimEnd(qsizetype start, qsizetype end) const
    {
        while (end > start && isBlank(at(end - 1)))
            --end;
        return end;
    }

    // The first unit equal to u in [from, end), stepping over double-byte characters; or end.
    qsizetype find(qsizetype from, qsizetype end, uint u) const
    {
        if constexpr (Width == 1) {
            if (!dbcs) { // no character spans two units
                const void *at =
                    from < end ? std::memchr(data + from, int(u), end - from) : nullptr;
                return at ? static_cast<const uchar *>(at) - data : end;
            }
        }
        for (qsizetype i = from; i < end; i += charLength(i, end)) {
            if (at(i) == u)
                return i;
        }
        return end;
    }

    static uint foldAscii(uint u) { return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u; }

    // [start, end) with ASCII letters lowered (never a trail byte), as raw units.
    QByteArray folded(qsizetype start, qsizetype end) const
    {
        QByteArray out(reinterpret_cast<const char *>(data + start * Width),
                       (end - start) * Width);
        uchar *o = reinterpret_cast<uchar *>(out.data());
        for (qsizetype i = start; i < end;) {
            const qsizetype n = charLength(i, end);
            if (n == 1 && at(i) < 0x80)
                o[(i - start) * Width] = uchar(foldAscii(at(i)));
            i += n;
        }
        return out;
    }

    // A hash of bytes fed in order, eight at a time: a name is hashed as fast as it is read.
    class Hasher
    {
    public:
        void add(uchar b)
        {
            m_word |= quint64(b) << (8 * m_filled);
            if (++m_filled == 8)
                addWord(m_word);
        }
        // Eight bytes at once, little-endian; only while no single bytes wait.
        void addWord(quint64 word)
        {
            m_hash = (m_hash ^ word) * 0x9E3779B97F4A7C15ULL;
            m_hash ^= m_hash >> 29;
            m_word = 0;
            m_filled = 0;
            ++m_words;
        }
        // The last count (< 8) bytes, little-endian, the rest zero; only while no single bytes
        // wait.
        void addLast(quint64 word, int count)
        {
            m_word = word;
            m_filled = count;
        }
        size_t finish() const
        {
            quint64 h = (m_hash ^ m_word ^ (quint64(m_words * 8 + m_filled) << 56)) *
                        0xBF58476D1CE4E5B9ULL;
            h ^= h >> 31;
            h *= 0x94D049BB133111EBULL;
            return size_t(h ^ (h >> 29));
        }

    private:
        quint64 m_hash = 0x243F6A8885A308D3ULL;
        quint64 m_word = 0;
        int m_filled = 0;
        qsizetype m_words = 0;
    };

    // A hash of [start, end) as folded() gives it, made without copying: the same as
    // hashBytes() of those folded bytes.
    size_t foldedHash(qsizetype start, qsizetype end) const
    {
        Hasher hasher;
        qsizetype i = start;
        if constexpr (Width == 1) {
            // Eight ASCII bytes, as almost every name is made of, folded at once: 0x20 added to
            // each of 'A' to 'Z'.
            constexpr quint64 ones = 0x0101010101010101ULL;
            constexpr quint64 highs = 0x8080808080808080ULL;
            auto folded = [&](quint64 word) {
                const quint64 upper =
                    (word + ones * (0x80 - 'A')) & ~(word + ones * (0x80 - 'Z' - 1)) & highs;
                return word | upper >> 2;
            };
            quint64 word = 0;
            for (; i + 8 <= end; i += 8) {
                word = qFromLittleEndian<quint64>(data + i);
                if (word & highs)
                    break;
                hasher.addWord(folded(word));
            }
            if (i < end && end - i < 8) {
                // Eight bytes read where the file has them, the ones after end masked off.
                const int count = int(end - i);
                if (i + 8 <= size) {
                    word =
                        qFromLittleEndian<quint64>(data + i) & ((quint64(1) << (8 * count)) - 1);
                } else {
                    word = 0;
                    for (int k = 0; k < count; ++k)
                        word |= quint64(data[i + k]) << (8 * k);
                }
                if (!(word & highs)) {
                    hasher.addLast(folded(word), count);
                    i = end;
                }
            }
        }
        while (i < end) {
            const qsizetype n = charLength(i, end);
            for (qsizetype k = 0; k < n * Width; ++k) {
                uchar b = data[i * Width + k];
                if (n == 1 && k == 0 && at(i) < 0x80)
                    b = uchar(foldAscii(b));
                hasher.add(b);
            }
            i += n;
        }
        return hasher.finish();
    }
    static size_t hashBytes(const QByteArray &bytes)
    {
        Hasher hasher;
        for (char c : bytes)
            hasher.add(uchar(c));
        return hasher.finish();
    }

    // Whether [start, end) equals a folded name (as made by folded()) when folded itself.
    bool equalsFolded(qsizetype start, qsizetype end, const QByteArray &name) const
    {
        if ((end - start) * Width != name.size())
            return false;
        const auto *n = reinterpret_cast<const uchar *>(name.constData());
        if (Width == 1 && !dbcs) { // every byte a character of its own: no trail byte to skip
            for (qsizetype i = start; i < end; ++i) {
                if (foldAscii(data[i]) != n[i - start])
                    return false;
            }
            return true;
        }
        for (qsizetype i = start; i < end;) {
            const qsizetype len = charLength(i, end);
            if (len == 2) {
                if (data[i] != n[i - start] || data[i + 1] != n[i - start + 1])
                    return false;
            } else {
                uint u = at(i);
                if (u < 0x80)
                    u = foldAscii(u);
                uint m = n[(i - start) * Width];
                if constexpr (Width == 2)
                    m |= uint(n[(i - start) * 2 + 1]) << 8;
                if (u != m)
                    return false;
            }
            i += len;
        }
        return true;
    }
};

} // namespace pigmara

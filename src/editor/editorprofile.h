#pragma once

#include "profile/inidocument.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace pigmara
{

// A profile file's sections and keys as the editor's own reader takes them (its 2.x line, and
// 1.x since 1.4.3.5), over the file's bytes:
// - lines end at CR, LF or CR LF; the lines before the first section belong to none;
// - a section line starts with "[", ends with "]", is longer than two and holds no "=": nothing
//   is trimmed, so "[Types(0)] " is no section line and does not end the section before it;
// - any other line with "=" is an entry, split at its first "=", key and value untrimmed;
// - names are compared exactly, case and blanks included; the first section and, within it,
//   the first key of a name are the ones read; a value is read whole, however long.
// The platform's profile-string calls (IniDocument::read) fold case, trim and cut values; the
// editor does none of it, so its colour and type sections are read and written through here.
class EditorProfile
{
public:
    explicit EditorProfile(const IniDocument &document);

    bool hasSection(QStringView section) const;
    // The value of the first key line of that name in the first section of that name.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Calls visit(key, value) for each entry line of the first section of that name, in file
    // order, duplicates included, whose key starts with keyStart, ASCII case ignored and after
    // blanks: the lines a reader that folds case and trims might take for the section's keys.
    void
    visitEntries(QStringView section, QStringView keyStart,
                 const std::function<void(const QString &key, const QString &value)> &visit) const;

    // The lines that such a reader would take for the section's own line but the editor does
    // not (another case, blanks around the name or the brackets), as written, in file order;
    // and the later lines of exactly its name, whose keys the editor never reads.
    QStringList nearSectionLines(QStringView section) const;

    // The bytes with every section's entries written as the editor would read them back: the
    // value of the first line of the exact key in the first section of the exact name is
    // replaced (up to "=" the line keeps its bytes), a key that section lacks goes after its
    // last entry line (right after its section line when it has none), a section the file lacks
    // is appended at its end, in the file's own line ends. A section named twice gets both lists
    // in order. Every other line keeps its bytes: a line whose name differs only in case or
    // blanks is never written in the editor's line's place. Throws ProfileError (no file named)
    // when a key is empty or holds "=", when a name or value holds CR or LF, or when the file's
    // encoding cannot hold a text; nothing is written then.
    static QByteArray written(const IniDocument &document,
                              const QList<IniSectionEntries> &sections);

private:
    struct Line {
        qsizetype start = 0;   // in units, after the byte-order mark
        qsizetype end = 0;     // before the line end
        qsizetype next = 0;    // after the line end
        qsizetype equals = -1; // the first "=", or -1
    };
    // The sections are found as they are asked for, scanning on from where the last lookup
    // stopped; a name is hashed only when a name of its length is looked for, so that the
    // sections a lookup passes cost little. Positions fit 32 bits: a profile file is far
    // smaller than 2 GB.
    struct Section {
        qint32 header = 0;   // where its line starts
        qint32 body = 0;     // after its line's end
        qint32 bodyEnd = -1; // where the next section line starts, or the file ends; -1 until
                             // that line is found
        qint32 nameStart = 0, nameEnd = 0;
    };
    static size_t bucketOf(qsizetype length) { return size_t(std::min<qsizetype>(length, 64)); }

    // Calls visit(line) for each line from unit from (a line's start) to unit to, until it
    // returns true.
    template <typename Visit> void forEachLine(qsizetype from, qsizetype to, Visit visit) const;
    Line lineAt(qsizetype start) const;
    // The first unit c at or after from, before to; to when there is none.
    qsizetype findUnit(char16_t c, qsizetype from, qsizetype to) const;
    // The first "[" at or after from that a blank, a line end or the file's start stands
    // before (a header's can be no other), found many bytes at a time; m_units when none.
    qsizetype findBracket(qsizetype from) const;
    // Calls visit(at) for each "[" at or after from that only blanks stand before on its line;
    // visit gives where to look on from.
    template <typename Visit> void forEachBracket(qsizetype from, Visit visit) const;
    bool isSectionLine(const Line &line) const;
    // Whether the line, trimmed, is "[" name "]" (and anything after), the name trimmed and
    // equal to section but for ASCII case: a line a reader that folds and trims takes for it.
    bool namesNear(const Line &line, QStringView section) const;
    template <typename Unit>
    bool namesNear(const Line &line, QStringView section, Unit unitAt) const;
    // Finds the next section line; false when there are no more.
    bool scanOn() const;
    bool sameName(const Section &section, QStringView name) const;
    bool sameUnits(const Section &a, const Section &b) const;
    // Hashes the sections found whose names have a length of the bucket, each first of its
    // name added to the table.
    void hashBucket(size_t bucket) const;
    const Section &withEnd(size_t section) const; // once the line after it is found
    qsizetype firstWithHash(quint32 hash) const;  // -1 when none
    void addHash(quint32 hash, size_t section) const;
    QChar unit(qsizetype i) const
    {
        const char *at = m_bytes.constData() + m_offset + i * m_width;
        return m_width == 1 ? QChar(char16_t(uchar(at[0])))
                            : QChar(char16_t(uchar(at[0]) | uchar(at[1]) << 8));
    }
    QString text(qsizetype from, qsizetype to) const; // units decoded
    bool unitsEqual(qsizetype from, qsizetype to, QStringView ascii) const;
    const Section *find(QStringView section) const;

    QByteArray m_bytes;
    TextEncoding m_encoding = TextEncoding::Cp932;
    int m_width = 1;
    qsizetype m_offset = 0; // the byte-order mark's size
    qsizetype m_units = 0;
    mutable std::deque<Section> m_sections; // in file order
    // The first section of each hash of its name's units, and those whose hash another name
    // had first.
    // Open addressing, at most half full: a hash and its section + 1, 0 in an empty slot (a
    // file holds far fewer than 2^32 sections).
    mutable std::vector<std::pair<quint32, quint32>> m_firstOfHash;
    mutable size_t m_hashed = 0;
    mutable std::vector<size_t> m_collided;
    mutable qsizetype m_scanFrom = 0;
    // The sections not hashed yet, by the length of their name (the last for every longer one).
    mutable std::vector<std::vector<qint32>> m_unhashed = std::vector<std::vector<qint32>>(65);
    mutable bool m_scanned = false;
    // The lines the scan has passed that start, but for blanks, with "[" and are no section
    // line, in file order.
    mutable std::vector<qint32> m_otherBracketLines;
};

} // namespace pigmara

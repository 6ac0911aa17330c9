#pragma once

#include "profile/textencoding.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace pigmara
{

// Where the sections of a profile file are. The headers are found as they are asked for: a
// lookup scans on from where the last one stopped, only as far as the section it wants and the
// header after it, so a section near the start costs little of a large file. Positions are code
// units after the byte-order mark (see IniUnits). Like the document that holds it, it is not
// for use from two threads at once.
class IniIndex
{
public:
    enum class LineEnd { CrLf, Lf, Cr };

    struct Section {
        qsizetype bodyStart; // the line after the header
        qsizetype end;       // the next header line, or the end of the file
        qsizetype nameStart, nameEnd;
        size_t nameHash; // of the folded name, once it is made (see m_unhashed)
    };

    static IniIndex build(const QByteArray &bytes, TextEncoding encoding);

    // The first section whose name, folded as IniUnits::folded does, is foldedName. The
    // section stays where it is for as long as the index lives.
    const Section *find(const QByteArray &foldedName) const;

    // The line end new lines get: the file's first one, CR LF when it has none.
    LineEnd lineEnd() const { return m_lineEnd; }

    // Names are found by a hash of their folded bytes, made without copying them; two names
    // with the same hash are told apart by their bytes. Tests narrow the hash to a few bits, so
    // that names share one all the time.
    static void narrowHashForTests(bool narrow);

private:
    template <int Width> void findLineEnd();
    // Finds the next headers, up to and including the first whose name is wantedLength units
    // long and has the hash (the next one when wantedLength is -1); false when there are no
    // more.
    bool scanOn(size_t hash, qsizetype wantedLength) const;
    template <int Width> bool scanOn(size_t hash, qsizetype wantedLength) const;
    bool hasName(size_t section, const QByteArray &foldedName, size_t hash) const;
    bool sameName(size_t section, const QByteArray &foldedName) const; // hash made or not
    // Names are hashed only when a name of their length is looked for: a file of a hundred
    // thousand sections before the ones a write wants costs no hash of theirs. The sections
    // found but not hashed yet, by the length of their name (the last bucket for every longer
    // one), in file order; hashing a bucket keeps the order in which same names are added.
    static size_t bucketOf(qsizetype length) { return size_t(std::min<qsizetype>(length, 64)); }
    void hashBucket(size_t bucket) const;
    void hashSection(size_t section) const;
    const Section *withEnd(size_t section) const; // once the header after it is found
    // The first section found whose name has the hash, or -1.
    qsizetype firstWithHash(size_t hash) const;
    void addHash(size_t hash, size_t section) const; // unless a section has it already

    QByteArray m_bytes; // shared with the document, never copied
    TextEncoding m_encoding = TextEncoding::Cp932;
    LineEnd m_lineEnd = LineEnd::CrLf;
    mutable qsizetype m_scanFrom = 0; // where the next header is looked for
    mutable bool m_scanned = false;   // every header found
    // The sections in file order, in blocks that never move (a section found stays where it
    // is), each a few thousand sections: adding one costs a store.
    class Sections
    {
    public:
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        Section &operator[](size_t i) { return m_blocks[i / Block][i % Block]; }
        const Section &operator[](size_t i) const { return m_blocks[i / Block][i % Block]; }
        Section &back() { return (*this)[m_size - 1]; }
        void push_back(const Section &section)
        {
            // Left unset until used: a file of a few sections touches only the start of its
            // first block.
            if (m_size % Block == 0)
                m_blocks.push_back(std::make_unique_for_overwrite<Section[]>(Block));
            m_blocks.back()[m_size % Block] = section;
            ++m_size;
        }

    private:
        static constexpr size_t Block = 2048;
        std::vector<std::unique_ptr<Section[]>> m_blocks;
        size_t m_size = 0;
    };
    mutable Sections m_sections;
    // The first section of each name hash, open addressing: the hash and section + 1 in a slot,
    // 0 when empty. A settings file may hold a hundred thousand sections; this costs a few
    // instructions each.
    struct Slot {
        uint32_t hash; // its low bits, to pass most other sections without looking at them
        uint32_t section;
    };
    mutable std::vector<Slot> m_slots;
    mutable size_t m_used = 0;
    mutable std::vector<std::vector<size_t>> m_unhashed = std::vector<std::vector<size_t>>(65);
};

} // namespace pigmara

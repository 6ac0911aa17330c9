#pragma once

#include "profile/inidocument.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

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
    struct Section {
        QString name;
        qsizetype header = 0;    // its line
        qsizetype firstLine = 0; // its body's lines, up to the next section line
        qsizetype endLine = 0;
    };

    QChar unit(qsizetype i) const;
    QString text(qsizetype from, qsizetype to) const; // units decoded
    bool unitsEqual(qsizetype from, qsizetype to, QStringView ascii) const;
    const Section *find(QStringView section) const;

    QByteArray m_bytes;
    TextEncoding m_encoding = TextEncoding::Cp932;
    int m_width = 1;
    qsizetype m_offset = 0; // the byte-order mark's size
    qsizetype m_units = 0;
    std::vector<Line> m_lines;
    std::vector<Section> m_sections;
};

#pragma once

#include "profile/textencoding.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// Where the sections of a profile file are, found in one pass over its bytes. Positions are code
// units after the byte-order mark (see IniUnits).
class IniIndex
{
public:
    enum class LineEnd { CrLf, Lf, Cr };

    struct Section {
        qsizetype bodyStart; // the line after the header
        qsizetype end;       // the next header line, or the end of the file
    };

    static IniIndex build(const QByteArray &bytes, TextEncoding encoding);

    // The first section whose name, folded as IniUnits::folded does, is foldedName.
    const Section *find(const QByteArray &foldedName) const;

    // The line end new lines get: the file's first one, CR LF when it has none.
    LineEnd lineEnd() const { return m_lineEnd; }

private:
    template <int Width> void scan(const QByteArray &bytes, qsizetype offset, bool dbcs);

    QList<Section> m_sections;
    QHash<QByteArray, qsizetype> m_byName; // folded name -> first section of that name
    LineEnd m_lineEnd = LineEnd::CrLf;
};

#pragma once

#include <QByteArray>

namespace pigmara
{

// Settings files of a chosen size, made from the real sakura.ini of the editor's 2.x line: its
// sections before the types, its [Types(n)] sections repeated in turn and numbered on
// (Types(0), Types(1), …) until the file has the size, a SakuraColor section with the 57 item
// keys of its first type after the middle type (so the colour file open has its section to
// read), and its sections after the types. [Other] nTypesCount says how many types the editor
// reads: all of them, at most its 60. UTF-8 with byte-order mark, CR LF, as the real file.
namespace SampleFiles
{

QByteArray sakuraIni(qsizetype size);

// The real sakura.ini with its 17 types, and before them that many small sections of one key
// each ([Section(n)], key=n) and a SakuraColor section with the 57 items of its first type: the
// shape where a write that looked for each type from the start of the file would pay for every
// one of them each time.
QByteArray sakuraIniAfterSections(int sections);

// The colour file of the editor's 1.x line the benchmarks start from (35 items, code page 932,
// CR LF), and one of the 2.x line (57 items, UTF-8 with byte-order mark, LF).
QByteArray realColorFile();
QByteArray realColorFile57();

} // namespace SampleFiles

} // namespace pigmara

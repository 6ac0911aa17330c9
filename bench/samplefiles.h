#pragma once

#include <QByteArray>

// Settings files of a chosen size, made from the real sakura.ini of the editor's 2.x line: its
// sections before the types, its [Types(n)] sections repeated in turn and numbered on
// (Types(0), Types(1), …) until the file has the size, a SakuraColor section with the 35 item
// keys after the middle type (so the colour file open has its section to read), and its
// sections after the types. [Other] nTypesCount says how many types the editor reads: all of
// them, at most its 60. UTF-8 with byte-order mark, CR LF, as the real file.
namespace SampleFiles
{

QByteArray sakuraIni(qsizetype size);

// The colour file the benchmarks start from (code page 932, CR LF).
QByteArray realColorFile();

} // namespace SampleFiles

#pragma once

#include <QByteArray>

// Settings files of a chosen size, made from the real sakura.ini of the editor's 2.x line:
// its header sections, sections Types(0) to Types(19) spread through the file with sections
// of realistic key lines between them, a SakuraColor section with the 35 item keys in the
// middle, and its closing sections when they fit. UTF-8 with byte-order mark, CR LF.
namespace SampleFiles
{

QByteArray sakuraIni(qsizetype size);

// The colour file the benchmarks start from (code page 932, CR LF).
QByteArray realColorFile();

} // namespace SampleFiles

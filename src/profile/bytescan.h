#pragma once

#include <QtGlobal>

namespace pigmara
{

// The search under the profile rules' line lookups, over a file's bytes.
namespace ByteScan
{

// How many bytes at a time: the best the processor has, or a given one (for the tests, which
// hold every way to the plain one). A way the build or the processor lacks falls back to the
// next one below it.
enum class Way { Best, Avx2, Sse2, Plain };

// The first position p in [from, end) whose byte is a or b and where p is 0 or the byte before
// it is at or below ' ' (a blank or a line end, or another control byte), or end.
qsizetype nextAfterLow(const uchar *data, qsizetype from, qsizetype end, uchar a, uchar b,
                       Way way = Way::Best);

} // namespace ByteScan

} // namespace pigmara

/*
 * Finds the first of two byte values that stands at position 0 or right after a byte at or below '
 * ', testing 64 positions per step where vector instructions allow. nextAfterLow picks the loop;
 * the vector loops hand the last stretch of under 64 bytes to scalar, so the result does not
 * depend on the way taken.
 */
#include "profile/bytescan.h"

#include <bit>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace pigmara
{

namespace ByteScan
{

namespace
{

bool matches(const uchar *data, qsizetype i, uchar a, uchar b)
{
    // The test for 0 comes before the look at data[i - 1], which would otherwise read ahead of the
    // buffer.
    return (data[i] == a || data[i] == b) && (i == 0 || data[i - 1] <= ' ');
}

qsizetype scalar(const uchar *data, qsizetype i, qsizetype end, uchar a, uchar b)
{
    for (; i < end; ++i) {
        if (matches(data, i, a, b))
            return i;
    }
    return end;
}

#if defined(__SSE2__)

// The positions in 16 bytes at data + i (i >= 1) that are a or b with a low byte before.
quint64 sse2Mask(const uchar *data, qsizetype i, __m128i wantA, __m128i wantB, __m128i space)
{
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i - 1));
    const __m128i wanted =
        _mm_or_si128(_mm_cmpeq_epi8(block, wantA), _mm_cmpeq_epi8(block, wantB));
    // SSE2 compares bytes for order only as signed, so the unsigned maximum is used: 0x0A becomes
    // 0x20 and equals space, while 0x81 stays 0x81 and does not.
    const __m128i low = _mm_cmpeq_epi8(_mm_max_epu8(before, space), space);
    return quint16(_mm_movemask_epi8(_mm_and_si128(wanted, low)));
}

qsizetype sse2(const uchar *data, qsizetype i, qsizetype end, uchar a, uchar b)
{
    const __m128i wantA = _mm_set1_epi8(char(a));
    const __m128i wantB = _mm_set1_epi8(char(b));
    const __m128i space = _mm_set1_epi8(' ');
    for (; i + 64 <= end; i += 64) {
        const quint64 mask = sse2Mask(data, i, wantA, wantB, space) |
                             sse2Mask(data, i + 16, wantA, wantB, space) << 16 |
                             sse2Mask(data, i + 32, wantA, wantB, space) << 32 |
                             sse2Mask(data, i + 48, wantA, wantB, space) << 48;
        // Bit n stands for position i + n, so the lowest set bit is the first match: with i = 1
        // and bits 18 and 40 set, this gives 19.
        if (mask)
            return i + std::countr_zero(mask);
    }
    return scalar(data, i, end, a, b);
}

#if defined(__GNUC__) && defined(__x86_64__)
#define PIGMARA_BYTESCAN_AVX2 1

// Built for AVX2 by its own attribute, whatever the build's flags, so it may run only once
// hasAvx2() has said yes.
__attribute__((target("avx2"))) quint64 avx2Mask(const uchar *data, qsizetype i, __m256i wantA,
                                                 __m256i wantB, __m256i space)
{
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i));
    const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + i - 1));
    const __m256i wanted =
        _mm256_or_si256(_mm256_cmpeq_epi8(block, wantA), _mm256_cmpeq_epi8(block, wantB));
    const __m256i low = _mm256_cmpeq_epi8(_mm256_max_epu8(before, space), space);
    // A match in the last byte makes the int negative; without quint32 it would widen with bits 32
    // to 63 set, as false matches in the second half.
    return quint32(_mm256_movemask_epi8(_mm256_and_si256(wanted, low)));
}

__attribute__((target("avx2"))) qsizetype avx2(const uchar *data, qsizetype i, qsizetype end,
                                               uchar a, uchar b)
{
    const __m256i wantA = _mm256_set1_epi8(char(a));
    const __m256i wantB = _mm256_set1_epi8(char(b));
    const __m256i space = _mm256_set1_epi8(' ');
    for (; i + 64 <= end; i += 64) {
        const quint64 mask = avx2Mask(data, i, wantA, wantB, space) |
                             avx2Mask(data, i + 32, wantA, wantB, space) << 32;
        if (mask)
            return i + std::countr_zero(mask);
    }
    return scalar(data, i, end, a, b);
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

#endif

} // namespace

qsizetype nextAfterLow(const uchar *data, qsizetype from, qsizetype end, uchar a, uchar b, Way way)
{
    qsizetype i = from;
    // The vector loops load from i - 1, so position 0 is tested here and they start at 1 or later.
    if (i == 0 && i < end) {
        if (matches(data, 0, a, b))
            return 0;
        ++i;
    }
#if defined(PIGMARA_BYTESCAN_AVX2)
    if ((way == Way::Best || way == Way::Avx2) && hasAvx2())
        return avx2(data, i, end, a, b);
#endif
#if defined(__SSE2__)
    if (way != Way::Plain)
        return sse2(data, i, end, a, b);
#endif
    return scalar(data, i, end, a, b);
}

} // namespace ByteScan

} // namespace pigmara

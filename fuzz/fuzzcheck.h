#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pigmara
{

// What the fuzz targets share: the checks that stop a run, and a small deterministic source of
// choices drawn from the input itself, so that a saved input replays exactly.
namespace Fuzz
{

// A broken property is a finding: say which, and stop as a crash would.
[[noreturn]] inline void fail(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool ok, const char *what, const QString &detail = QString())
{
    if (!ok)
        fail(what, detail);
}

// A generator seeded by a hash of the input.
class Choices
{
public:
    explicit Choices(const QByteArray &input)
    {
        m_state = 1469598103934665603ULL;
        for (char c : input)
            m_state = (m_state ^ uchar(c)) * 1099511628211ULL;
    }
    std::uint64_t next()
    {
        // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1; n must be above 0.
    qsizetype below(qsizetype n) { return qsizetype(next() % std::uint64_t(n)); }
    bool oneIn(int n) { return below(n) == 0; }

private:
    std::uint64_t m_state;
};

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

} // namespace pigmara

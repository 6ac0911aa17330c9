// Runs a fuzz target's entry function over the seed files and a fixed set of mutations of them,
// so that the suite keeps every property the fuzzer checks (a broken one aborts the program).

#include "filebytes.h"
#include "fuzzcheck.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <random>

using namespace pigmara;

namespace
{

// Starts from five built-in inputs and adds the files found under three folders. The walk is
// unsorted and mutate() picks seeds by index, so adding, removing or reordering files changes
// which mutations run.
QList<QByteArray> seedFiles()
{
    // The UTF-16 seed needs its explicit length: 2 bytes of mark and 8 characters of 2 bytes make
    // 18, where a plain literal would end at the first zero byte. In the last seed the second
    // bytes of the Shift_JIS characters are 0x5B and 0x5D, the codes of the brackets.
    QList<QByteArray> seeds = {
        QByteArray(),
        "[SakuraColor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n",
        "\xEF\xBB\xBF[Types(0)]\nszTypeName=\xE5\x9F\xBA\xE6\x9C\xAC\n",
        QByteArray("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0v\0", 18),
        "[\x83\x5B]\r\n\x83\x5D=\"x\"\r\n; comment\r\n[s]",
    };
    for (const char *folder : {PIGMARA_REAL_FIXTURES, PIGMARA_TEST_DATA, PIGMARA_FUZZ_SEEDS}) {
        QDirIterator it(QString::fromUtf8(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Files of 1 MiB or more are left out; one that cannot be read is passed over
            // silently.
            if (QFileInfo(path).size() >= (1 << 20))
                continue;
            if (const std::optional<QByteArray> bytes = FileBytes::read(path))
                seeds.append(*bytes);
        }
    }
    return seeds;
}

// Small edits of the kind that find faults in a line-based format.
QByteArray mutate(const QList<QByteArray> &seeds, std::mt19937 &random)
{
    // The single high bytes are Shift_JIS lead bytes, which can pair with whatever byte follows
    // the insertion.
    static const QList<QByteArray> tokens = {"[",
                                             "]",
                                             "=",
                                             ";",
                                             "\"",
                                             "'",
                                             "\r\n",
                                             "\n",
                                             "\r",
                                             " ",
                                             "\t",
                                             "\x81",
                                             "\x83",
                                             "\xE0",
                                             "\xFC",
                                             QByteArray(1, '\0'),
                                             "C[",
                                             "Types(",
                                             "\xEF\xBB\xBF",
                                             "\xFF\xFE"};
    // Gives 0 to n - 1; an n of 0 counts as 1, so an empty seed yields 0 and no division by zero.
    auto below = [&](qsizetype n) {
        return qsizetype(random() % quint64(std::max<qsizetype>(n, 1)));
    };
    QByteArray bytes = seeds.at(below(seeds.size()));
    const int edits = 1 + int(below(8));
    for (int i = 0; i < edits; ++i) {
        // The end itself is a possible position, so inserts can append. Overwriting has to clamp
        // it: in 10 bytes, position 10 changes byte 9.
        const qsizetype at = below(bytes.size() + 1);
        switch (below(5)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[std::min(at, bytes.size() - 1)] = char(random());
            break;
        case 1:
            bytes.insert(at, tokens.at(below(tokens.size())));
            break;
        case 2:
            // Takes out 0 to 15 bytes, fewer where the end comes first.
            bytes.remove(at, below(16));
            break;
        case 3: {
            const QByteArray &other = seeds.at(below(seeds.size()));
            const qsizetype from = below(other.size());
            bytes.insert(at, other.mid(from, below(256)));
            break;
        }
        default:
            // A run of up to 1499 equal letters makes overlong names, values or lines.
            bytes.insert(at, QByteArray(below(1500), char('a' + below(26))));
            break;
        }
    }
    return bytes;
}

void runOne(const QByteArray &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(input.constData()),
                           std::size_t(input.size()));
}

} // namespace

TEST(FuzzReplay, SeedFilesAndFixedMutationsKeepEveryProperty)
{
    const QList<QByteArray> seeds = seedFiles();
    // Five seeds are built in, so a sixth proves that at least one file was read.
    ASSERT_GT(seeds.size(), 5) << "the real fixture files were not found";
    for (const QByteArray &seed : seeds)
        runOne(seed);
    // One generator runs through all the rounds, so a failing round is reproduced only by
    // replaying those before it.
    std::mt19937 random(20261222);
    for (int i = 0; i < PIGMARA_FUZZ_REPLAY_RUNS; ++i)
        runOne(mutate(seeds, random));
}

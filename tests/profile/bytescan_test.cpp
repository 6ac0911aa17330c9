#include "profile/bytescan.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <random>

using namespace pigmara;

namespace
{

using ByteScan::Way;

// Every way of scanning finds what the plain loop finds, at every position of a block and with
// the wanted bytes, low bytes and high bytes (trail bytes of code page 932) mixed in.
TEST(ByteScan, EveryWayFindsWhatThePlainLoopFinds)
{
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const char alphabet[] = {'[', '[', 'C',    'c',    ' ',    '\t',   '\n',   '\r',   '\0',
                             'x', '=', '\x81', '\x5b', '\xe0', '\x20', '\x21', '\x1f', '\xff'};
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(int(random() % 300), 'x');
        for (char &c : bytes) {
            if (random() % 4 == 0)
                c = alphabet[random() % sizeof alphabet];
        }
        const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
        const qsizetype size = bytes.size();
        const qsizetype from = size ? qsizetype(random() % size) : 0;
        const uchar a = round % 2 ? '[' : 'c';
        const uchar b = round % 2 ? '[' : 'C';
        // Goes on just past each hit, so later starts fall at varying offsets; a result equal to
        // the size ends the loop.
        for (qsizetype at = from; at < size; ++at) {
            const qsizetype plain = ByteScan::nextAfterLow(data, at, size, a, b, Way::Plain);
            for (Way way : {Way::Best, Way::Avx2, Way::Sse2}) {
                ASSERT_EQ(ByteScan::nextAfterLow(data, at, size, a, b, way), plain)
                    << round << " from " << at << ": " << bytes.toHex().constData();
            }
            at = plain;
        }
    }
}

TEST(ByteScan, TheStartCountsAsALowByteAndTheEndIsNeverPassed)
{
    // From 1 the bracket at 5 is passed over, since x comes before it, and the one at 8 follows a
    // blank. With a size of 7 there is no hit and 7 comes back.
    const QByteArray bytes = "[a]\nx[\n [";
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (Way way : {Way::Best, Way::Avx2, Way::Sse2, Way::Plain}) {
        EXPECT_EQ(ByteScan::nextAfterLow(data, 0, bytes.size(), '[', '[', way), 0);
        EXPECT_EQ(ByteScan::nextAfterLow(data, 1, bytes.size(), '[', '[', way), 8);
        EXPECT_EQ(ByteScan::nextAfterLow(data, 1, 7, '[', '[', way), 7);
    }
}

} // namespace

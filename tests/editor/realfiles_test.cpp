// The editor's own files from both of its lines: code page 932 without a byte-order mark and
// UTF-8 with one.
#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "editor/typesettings.h"
#include "model/colortext.h"
#include "realfixtures.h"
#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

using namespace TestFiles;

// The four files differ in encoding and line ends, so keeping the bytes means that the writer
// takes both from the file it overwrites.
TEST(RealFiles, EachFullColourFileLoadsAndAnUneditedOverwriteKeepsItsBytes)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const char *names[] = {
        "sakura1x-ppmckc-2004-sjis-crlf.col",
        "sakura1x-mortscript-2009-sjis-crlf.col",
        "sakura2x-sunyt-ctype-dark-2014-utf8bom-crlf.col",
        "sakura2x-monokai-2017-utf8bom-lf.col",
    };
    for (const char *name : names) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        // Works on a copy, because overwrite changes the file in place.
        const QString file = copyInto(dir.path(), realFile(QString::fromLatin1(name)));
        const QByteArray before = readBytes(file);
        ColorTable table;
        // A failure here ends the whole test, as the checks below would have no loaded table; the
        // names after it are then not tried.
        ASSERT_NO_THROW(table = ColorFile::load(file));
        // Items are numbered from 1. Finding each one's key and joined value in the raw bytes
        // shows that the load read them as they stand, which the unchanged overwrite alone would
        // not show.
        for (int n = 1; n <= ColorItems::Count; ++n)
            EXPECT_TRUE(before.contains(ColorItems::key(n).toLatin1() + "=" +
                                        ColorText::joinValue(table(n)).toLatin1()))
                << n;
        ColorFile::overwrite(file, table);
        EXPECT_EQ(readBytes(file), before);
    }
}

// The editor's bundled PERL.COL holds 7 of the 35 items; the editor imports it over what the
// type has. It opens with the rest absent, and stays the overlay it was.
TEST(RealFiles, ThePartialColourFileOpensAndStaysPartial)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    QTemporaryDir dir;
    const QString file =
        copyInto(dir.path(), realFile(QStringLiteral("sakura1x-perl-2002-partial-sjis-crlf.col")));
    const QByteArray before = readBytes(file);
    ColorTable table = ColorFile::load(file);
    const QStringList present{QStringLiteral("CMT"), QStringLiteral("SQT"), QStringLiteral("WQT"),
                              QStringLiteral("RK1"), QStringLiteral("RK2"), QStringLiteral("RK3"),
                              QStringLiteral("RK4")};
    for (int n = 1; n <= ColorItems::Count; ++n)
        EXPECT_EQ(table.isPresent(n), present.contains(ColorItems::code(n))) << n;
    // 35 items less the 7 in the file.
    EXPECT_EQ(table.absentCount(), 28);
    EXPECT_EQ(ColorText::joinValue(table(17)), QStringLiteral("0,0,008000,f0fbff,0"));
    // An absent item still has a value to show, so absence has to be asked of isPresent and cannot
    // be told from the value.
    EXPECT_EQ(ColorText::joinValue(table(1)), QStringLiteral("1,0,000000,f0fbff,0")); // default

    // The defaults of the 28 absent items must not reach the file, or importing it would replace
    // colours it is meant to leave alone.
    ColorFile::overwrite(file, table);
    EXPECT_EQ(readBytes(file), before);

    // The fields are not in the order of the text: the third one here, 0, is written last, which
    // gives 1,1,102030,fffbf0,0.
    table(1) = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"),
                QStringLiteral("102030"), QStringLiteral("fffbf0")};
    // The value alone does not make an item present; the flag says that it now belongs in the
    // file.
    table.setPresent(1, true);
    ColorFile::overwrite(file, table);
    QList<QByteArray> expected = lines(before);
    // The new line goes right after the C[RK4] line, not to a place given by its item number, 1.
    // The lines compared include their CR LF.
    expected.insert(expected.indexOf("C[RK4]=1,0,800000,f0fbff,0\r\n") + 1,
                    "C[TXT]=1,1,102030,fffbf0,0\r\n");
    EXPECT_EQ(lines(readBytes(file)), expected);
}

TEST(RealFiles, TheSettingsFileListsItsJapaneseTypeNames)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QStringList names = TypeSettings::typeNames(
        realFile(QStringLiteral("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini")));
    // Ends the test on a wrong count, since the checks below index up to 16.
    ASSERT_EQ(names.size(), 17); // its nTypesCount: no phantom types after the last
    EXPECT_EQ(names[0], QStringLiteral("基本"));
    EXPECT_EQ(names[1], QStringLiteral("テキスト"));
    EXPECT_EQ(names[7], QStringLiteral("アセンブラ"));
    EXPECT_EQ(names[9], QStringLiteral("MS-DOSバッチファイル"));
    EXPECT_EQ(names[16], QStringLiteral("設定ファイル"));
}

TEST(RealFiles, ADirectWriteChangesOnlyTheItemLinesOfThatType)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    QTemporaryDir dir;
    const QString file =
        copyInto(dir.path(),
                 realFile(QStringLiteral("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini")));
    const QList<QByteArray> before = lines(readBytes(file));
    ColorTable table;
    // The last field is made from the item's number, so that a value written to another item's
    // line is noticed.
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("fedcba"), ColorText::colorText(quint32(n))};
    TypeSettings::writeType(file, 3, table);
    const QList<QByteArray> after = lines(readBytes(file));

    // The file has every item key in every type, so each is replaced where it stands.
    ASSERT_EQ(after.size(), before.size());
    const qsizetype start = before.indexOf("[Types(3)]\r\n");
    const qsizetype end = before.indexOf("[Types(4)]\r\n");
    // An absent header gives -1. If the end header were absent, each changed line would fail the
    // range check in the loop.
    ASSERT_GT(start, 0);
    int changed = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (after[i] == before[i])
            continue;
        ++changed;
        EXPECT_TRUE(i > start && i < end) << i;
        const QByteArray key = before[i].left(before[i].indexOf('='));
        // Cuts the code out of the key: C[TXT] has 6 characters, so 3 are taken from position 2,
        // which gives TXT.
        const int n = ColorItems::numberOfCode(QString::fromLatin1(key.mid(2, key.size() - 3)));
        // 0 means no such item, and the table is not to be asked for it.
        ASSERT_NE(n, 0) << before[i].toStdString();
        EXPECT_EQ(after[i], key + "=" + ColorText::joinValue(table(n)).toLatin1() + "\r\n");
    }
    // The loop passes over equal lines, so only this count shows an item that was not written.
    EXPECT_EQ(changed, ColorItems::Count);
}

/*
 * Runs IniDocument over real settings and colour files and checks both the values it reads and the
 * exact bytes left after a write. One test goes through the whole fixture directory and compares
 * IniDocument with colourItems, a separate parser of the same bytes, before writing the same
 * values back. The other two each open one named file and compare it with literals. Each test
 * begins with the skip macro, ahead of its first access to the fixtures.
 */
#include "documenttext.h"
#include "profile/inidocument.h"
#include "realfixtures.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

struct Item {
    QString section;
    QString key;
    QString value;
};

// Gives full paths sorted by name; a missing directory yields an empty list, which the caller has
// to catch.
QStringList realFiles()
{
    const QDir dir(QStringLiteral(PIGMARA_REAL_FIXTURES));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.col"), QStringLiteral("*.ini")},
                                             QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

// An independent, strict reading of the colour keys: "[name]" lines open a section, and a line
// starting with "C[" is split at its first '='.
QList<Item> colourItems(const QByteArray &bytes)
{
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    // The three mark bytes must go first, or they would stick to the first line and hide a
    // "[section]" there. Without the mark the bytes are taken as code page 932.
    const QString text = utf8 ? QString::fromUtf8(bytes.mid(3)) : DocumentText::cp932Text(bytes);
    QList<Item> items;
    QString section;
    for (QString line : text.split(u'\n')) {
        // Splitting at the line feed leaves the carriage return of a CRLF line, which would defeat
        // the "]" test below and end up in the values.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2);
        else if (line.startsWith(QStringLiteral("C[")) && line.contains(u'='))
            items.append({section, line.section(u'=', 0, 0), line.section(u'=', 1)});
    }
    return items;
}

TEST(RealFiles, EveryColourKeyReadsBackAndWritesBackUnchanged)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QStringList files = realFiles();
    // Without this minimum, an empty directory would pass with no file checked.
    ASSERT_GE(files.size(), 6) << PIGMARA_REAL_FIXTURES;
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = TestFiles::readBytes(path);
        const QList<Item> items = colourItems(bytes);
        ASSERT_FALSE(items.isEmpty());
        auto document = IniDocument::fromBytes(bytes);
        QMap<QString, QList<IniEntry>> bySection;
        for (const Item &item : items) {
            // The "-" default keeps a key that is not found distinct from one with an empty value.
            EXPECT_EQ(document.read(item.section, item.key, QStringLiteral("-")), item.value)
                << item.key.toStdString();
            bySection[item.section].append({item.key, item.value});
        }
        // One key at a time, then each section in one batch: not a byte changes.
        for (const Item &item : items)
            document.write(item.section, {{item.key, item.value}});
        for (auto it = bySection.cbegin(); it != bySection.cend(); ++it)
            document.write(it.key(), it.value());
        EXPECT_TRUE(document.bytes() == bytes);
    }
}

TEST(RealFiles, TypeNamesOfTheSettingsFileAreJapanese)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QString path = QStringLiteral(PIGMARA_REAL_FIXTURES
                                        "/sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini");
    const auto document = IniDocument::fromBytes(TestFiles::readBytes(path));
    EXPECT_EQ(document.encoding(), TextEncoding::Utf8Bom);
    const char *const expected[] = {
        "基本",  "テキスト", "C/C++",      "HTML", "PL/SQL",
        "COBOL", "Java",     "アセンブラ", "AWK",  "MS-DOSバッチファイル"};
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(document.read(QStringLiteral("Types(%1)").arg(t), QStringLiteral("szTypeName"),
                                QString()),
                  QString::fromUtf8(expected[t]));
    EXPECT_EQ(document.read(QStringLiteral("Types(16)"), QStringLiteral("szTypeName"), QString()),
              QString::fromUtf8("設定ファイル"));
    // A null and an empty QString compare equal, so this accepts an absent name as well as an
    // empty one.
    EXPECT_EQ(document.read(QStringLiteral("Types(17)"), QStringLiteral("szTypeName"), QString()),
              QString());
}

TEST(RealFiles, ShiftJisColourFileKeepsItsBytesWhenAColourChanges)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QString path =
        QStringLiteral(PIGMARA_REAL_FIXTURES "/sakura1x-perl-2002-partial-sjis-crlf.col");
    const QByteArray bytes = TestFiles::readBytes(path);
    auto document = IniDocument::fromBytes(bytes);
    document.write(QStringLiteral("SakuraColor"),
                   {{QStringLiteral("C[SQT]"), QStringLiteral("1,1,123456,abcdef,1")},
                    {QStringLiteral("C[TXT]"), QStringLiteral("0,0,000000,ffffff,0")}});
    // The expected result is edited as raw bytes, with no decoding that could alter the Japanese
    // text.
    QByteArray expected = bytes;
    expected.replace("C[SQT]=0,0,808040,f0fbff,0", "C[SQT]=1,1,123456,abcdef,1");
    // A new key goes after the last key line (C[RK4]), above the blank line that ends the file.
    const qsizetype rk4 = expected.indexOf("C[RK4]=");
    // The 2 steps over the CRLF, so the insertion lands at the start of the next line.
    const qsizetype afterRk4 = expected.indexOf("\r\n", rk4) + 2;
    expected.insert(afterRk4, "C[TXT]=0,0,000000,ffffff,0\r\n");
    EXPECT_EQ(document.bytes(), expected);
}

} // namespace

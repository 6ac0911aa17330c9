#include "editor/editorfileerror.h"
#include "editor/typesettings.h"
#include "model/colortext.h"
#include "testfiles.h"
#include "unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace TestFiles;

namespace
{

const QString FiveTypes = QStringLiteral("five-types-sjis.ini");

ColorTable distinctTable()
{
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = {QStringLiteral("1"), QStringLiteral("0"), QString::number(n % 2),
                    ColorText::colorText(quint32(n)), QStringLiteral("fffbf0")};
    return table;
}

QString namesFailure(const QString &path)
{
    try {
        TypeSettings::typeNames(path);
    } catch (const EditorFileError &e) {
        return e.message();
    }
    return {};
}

QString writeFailure(const QString &path, int t, const ColorTable &table)
{
    try {
        TypeSettings::writeType(path, t, table);
    } catch (const EditorFileError &e) {
        return e.message();
    }
    return {};
}

// The lines of bytes between the header of section and the next header.
QList<QByteArray> sectionLines(const QByteArray &bytes, const QByteArray &section)
{
    QList<QByteArray> result;
    bool in = false;
    for (const QByteArray &line : lines(bytes)) {
        if (line.startsWith('['))
            in = line.trimmed() == "[" + section + "]";
        else if (in)
            result.append(line);
    }
    return result;
}

bool isItemKeyLine(const QByteArray &line)
{
    const qsizetype eq = line.indexOf('=');
    return eq > 0 && ColorItems::numberOfCode(QString::fromLatin1(line.mid(2, eq - 3))) != 0 &&
           line.startsWith("C[") && line.at(eq - 1) == ']';
}

} // namespace

TEST(TypeSettings, ListsTwentyNamesInTheFilesEncodingEmptyWhereThereIsNone)
{
    const QStringList names = TypeSettings::typeNames(dataFile(FiveTypes));
    QStringList expected{QStringLiteral("基本"), QStringLiteral("テキスト"),
                         QStringLiteral("C/C++"), QStringLiteral("HTML"),
                         QStringLiteral("設定ファイル")};
    while (expected.size() < TypeSettings::Count)
        expected << QString();
    EXPECT_EQ(names, expected);
}

TEST(TypeSettings, AFileThatCannotBeReadIsAFailureWithItsPath)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("plain")), "not a folder");
    const QString paths[] = {dir.filePath(QStringLiteral("sakura.ini")),
                             dir.filePath(QStringLiteral("plain/sakura.ini")), dir.path()};
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString message = namesFailure(path);
        EXPECT_TRUE(message.startsWith(QStringLiteral("タイプの一覧を取得できませんでした。")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
    }
}

TEST(TypeSettings, WritesTheItemKeysIntoOneTypeAndLeavesEveryOtherLineAlone)
{
    QTemporaryDir dir;
    const QString file = copyInto(dir.path(), dataFile(FiveTypes));
    const QByteArray before = readBytes(file);
    const ColorTable table = distinctTable();
    TypeSettings::writeType(file, 3, table);
    const QByteArray after = readBytes(file);

    // Types(3): its other keys stay as they were, each item key is there once with its value.
    QList<QByteArray> others;
    QMap<QByteArray, QList<QByteArray>> items;
    for (const QByteArray &line : sectionLines(after, "Types(3)")) {
        if (isItemKeyLine(line))
            items[line.left(line.indexOf('='))].append(line);
        else
            others.append(line);
    }
    QList<QByteArray> otherBefore;
    for (const QByteArray &line : sectionLines(before, "Types(3)")) {
        if (!isItemKeyLine(line))
            otherBefore.append(line);
    }
    EXPECT_EQ(others, otherBefore);
    ASSERT_EQ(items.size(), ColorItems::Count);
    for (int n = 1; n <= ColorItems::Count; ++n) {
        const QByteArray key = ColorItems::key(n).toLatin1();
        EXPECT_EQ(items[key], QList<QByteArray>{
                                  key + "=" + ColorText::joinValue(table(n)).toLatin1() + "\r\n"});
    }
    // Everything outside Types(3) keeps its bytes.
    const auto outside = [](const QByteArray &bytes) {
        const qsizetype start = bytes.indexOf("[Types(3)]");
        const qsizetype end = bytes.indexOf("[Types(4)]");
        return bytes.left(start) + bytes.mid(end);
    };
    EXPECT_EQ(outside(after), outside(before));
    EXPECT_EQ(TypeSettings::typeNames(file), TypeSettings::typeNames(dataFile(FiveTypes)));
}

TEST(TypeSettings, NeverMakesANewSettingsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sakura.ini"));
    const QString message = writeFailure(file, 0, distinctTable());
    EXPECT_TRUE(message.contains(file)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("見つかりません"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(TypeSettings, TypeNumbersOutsideZeroToNineteenAreRefused)
{
    QTemporaryDir dir;
    const QString file = copyInto(dir.path(), dataFile(FiveTypes));
    const QByteArray before = readBytes(file);
    for (int t : {-1, 20}) {
        EXPECT_THROW(TypeSettings::writeType(file, t, distinctTable()), RangeError) << t;
    }
    EXPECT_EQ(readBytes(file), before);
}

TEST(TypeSettings, AReadOnlyFileOrFolderIsReportedAndTheFileKeepsItsBytes)
{
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::ExeOther;
    const QFile::Permissions readOnly = all & ~QFile::Permissions(QFile::WriteOwner);
    for (QFile::Permissions folder : {all, readOnly}) {
        SCOPED_TRACE(folder == all ? "read-only file" : "read-only file and folder");
        QTemporaryDir dir;
        const QString file = copyInto(dir.path(), dataFile(FiveTypes));
        const QByteArray before = readBytes(file);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(dir.path(), folder);

        const ColorTable table = distinctTable();
        const std::optional<QString> message =
            failureWithoutRoot(file, [&] { TypeSettings::writeType(file, 3, table); });
        QFile::setPermissions(dir.path(), all);
        if (!message)
            GTEST_SKIP() << "no process without root permissions could be had";
        EXPECT_TRUE(message->contains(file)) << message->toStdString();
        EXPECT_TRUE(message->startsWith(
            QStringLiteral("サクラエディタの設定ファイルに書き込めませんでした。")))
            << message->toStdString();
        EXPECT_EQ(readBytes(file), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

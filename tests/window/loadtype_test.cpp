// このタイプの色を読み込む with a scripted user: a type's colours checked as a colour file's, the
// question about unwritten edits, and what the writes do afterwards.
#include "windowtest.h"

#include "editor/typesettings.h"
#include "model/colortext.h"
#include "realfixtures.h"
#include "testfiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace pigmara;

using namespace TestFiles;

namespace
{

const QString RealIni = QStringLiteral("sakura2x-v2.4.2-sakura-ini-17types-utf8bom-crlf.ini");

// The lines of section header (its header line included) up to the next section.
QList<QByteArray> sectionOf(const QByteArray &bytes, const QByteArray &header)
{
    QList<QByteArray> result;
    bool in = false;
    for (const QByteArray &line : lines(bytes)) {
        if (line.startsWith('['))
            in = line.trimmed() == header;
        if (in)
            result.append(line);
    }
    return result;
}

// The bytes without section header.
QByteArray withoutSection(const QByteArray &bytes, const QByteArray &header)
{
    QByteArray rest;
    bool in = false;
    for (const QByteArray &line : lines(bytes)) {
        if (line.startsWith('['))
            in = line.trimmed() == header;
        if (!in)
            rest += line;
    }
    return rest;
}

class LoadTypeTest : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        colFile = copyInto(dir.path(), dataFile(QStringLiteral("keys-any-order-sjis.col")));
        iniFile = copyInto(dir.path(), dataFile(QStringLiteral("five-types-sjis.ini")));
    }
    void loadType(int t)
    {
        control<QComboBox>("cboType")->setCurrentIndex(t);
        window->findChild<QAction *>(QStringLiteral("mnuLoadType"))->trigger();
    }
    QStringList records() const
    {
        QStringList all;
        for (int n = 1; n <= ColorItems::Count; ++n)
            all << ColorText::joinValue(window->colorTable()(n)) +
                       (window->colorTable().isPresent(n) ? QString() : s(" absent"));
        return all;
    }
    QStringList state() const
    {
        return records() << window->colFile() << QString::number(window->curItem())
                         << QString::number(control<QCheckBox>("chkHutoji")->isChecked());
    }

    QTemporaryDir dir;
    QString colFile;
    QString iniFile;
};

} // namespace

// The brief's round trip: type 2's colours loaded and written into type 5 leave type 2 as it
// was, give type 5 exactly type 2's 35 values, and change nothing else in the file.
TEST_F(LoadTypeTest, ATypesColoursWrittenIntoAnotherTypeLeaveBothAsExpected)
{
    SKIP_WITHOUT_REAL_FIXTURES();
    const QString real = copyInto(dir.path(), realFile(RealIni));
    const QByteArray before = readBytes(real);
    openIni(real);
    loadType(2);
    EXPECT_TRUE(toolkit.messages.isEmpty()) << takeMessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(window->colFile(), QString()) << "no colour file after a type's colours";
    EXPECT_EQ(window->curItem(), 1);
    EXPECT_EQ(control<QLabel>("lblName")->text(), s("テキスト"));
    EXPECT_TRUE(control("cmdUpdate")->isEnabled());
    EXPECT_TRUE(control("cmdSetColor")->isEnabled());
    const ColorTable type2 = TypeSettings::readColors(real, 2);
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        EXPECT_EQ(ColorText::joinValue(window->colorTable()(n)), ColorText::joinValue(type2(n)));

    control<QComboBox>("cboType")->setCurrentIndex(5);
    click("cmdColorToSakura"); // the direct write writes them back, into the chosen type
    EXPECT_EQ(takeMessageTexts().last(),
              typeWrittenReport(typePlace(real, 5, control<QComboBox>("cboType")->currentText())));
    const QByteArray after = readBytes(real);
    EXPECT_EQ(sectionOf(after, "[Types(2)]"), sectionOf(before, "[Types(2)]"));
    EXPECT_EQ(withoutSection(after, "[Types(5)]"), withoutSection(before, "[Types(5)]"));
    const QList<QByteArray> old5 = sectionOf(before, "[Types(5)]");
    const QList<QByteArray> new5 = sectionOf(after, "[Types(5)]");
    ASSERT_EQ(new5.size(), old5.size());
    int changed = 0;
    for (qsizetype i = 0; i < old5.size(); ++i) {
        const QByteArray key = old5[i].left(old5[i].indexOf('=') + 1);
        const int n = ColorItems::numberOfCode(QString::fromLatin1(key.mid(2, key.size() - 4)));
        if (!key.startsWith("C[") || n == 0) {
            EXPECT_EQ(new5[i], old5[i]);
            continue;
        }
        // Each of our items holds type 2's line value now, in its own place.
        const QByteArray value2 = [&] {
            for (const QByteArray &line : sectionOf(before, "[Types(2)]"))
                if (line.startsWith(key))
                    return line.mid(key.size());
            return QByteArray();
        }();
        EXPECT_EQ(new5[i], key + value2) << key.toStdString();
        changed += new5[i] != old5[i];
    }
    EXPECT_GT(changed, 0);
}

TEST_F(LoadTypeTest, UnwrittenEditsAreAskedAboutAndNoKeepsTheWindow)
{
    open(colFile);
    openIni(iniFile);
    control<QCheckBox>("chkHutoji")->setChecked(true);
    const QStringList before = state();
    takeMessageTexts();
    toolkit.messageAnswers = {MsgResult::Cancel};
    loadType(3);
    const QString then = s("タイプ「%1」の色を読み込みます").arg(unbroken(s("HTML")));
    EXPECT_EQ(takeMessageTexts(),
              QStringList{s("まだ書き込んでいない変更があります。\r\n変更を保存してから%1か？\r\n"
                            "「破棄」なら変更を捨てて%1。「キャンセル」なら何もしません。")
                              .arg(then)});
    EXPECT_EQ(state(), before);

    toolkit.messageAnswers = {MsgResult::Discard};
    loadType(3);
    const QStringList seen = takeMessageTexts();
    ASSERT_EQ(seen.size(), 2);
    // HTML has two of our items: the rest are absent, and one box says so.
    EXPECT_TRUE(seen[1].startsWith(
        s("タイプ「%1」には、35項目のうち33項目の色がありません。").arg(unbroken(s("HTML")))))
        << seen[1].toStdString();
    EXPECT_EQ(toolkit.messages.size(), 0);
    EXPECT_EQ(window->colorTable().absentCount(), 33);
    EXPECT_EQ(ColorText::joinValue(window->colorTable()(1)), s("1,0,000000,fffbf0,0"));
    EXPECT_EQ(window->colFile(), QString());
    EXPECT_FALSE(control<QCheckBox>("chkHutoji")->isChecked());
    // Nothing is unwritten: the colours are as the type has them.
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(LoadTypeTest, ATypeWithoutColoursIsRefusedWithoutAQuestionAndChangesNothing)
{
    QByteArray damaged = readBytes(iniFile);
    damaged.replace("[Types(3)]\r\nC[CAR]=1,0,000000,ffffff,0\r\nC[CMT]=1,0,008000,f0fbff,0\r\n"
                    "C[TXT]=1,0,000000,fffbf0,0\r\n",
                    "[Types(3)]\r\n");
    writeBytes(iniFile, damaged);
    open(colFile);
    openIni(iniFile);
    control<QCheckBox>("chkHutoji")->setChecked(true); // unwritten, but nothing is asked
    const QStringList before = state();
    takeMessageTexts();
    loadType(3);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Critical);
    const QString text = toolkit.messages[0].text;
    EXPECT_TRUE(text.startsWith(s("タイプ「HTML」の色を読み込めませんでした。")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(iniFile)) << text.toStdString();
    EXPECT_TRUE(text.contains(s("・テキスト C[TXT]: キーがありません。"))) << text.toStdString();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(readBytes(iniFile), damaged);
}

// Without a colour file the overwrite asks for a name first; the saved file is then the colour
// file. The editing controls and the direct write work with a type's colours alone.
TEST_F(LoadTypeTest, WithoutAColourFileTheOverwriteSavesAs)
{
    openIni(iniFile);
    loadType(0);
    EXPECT_TRUE(toolkit.messages.size() == 1) << "the box about the absent items";
    takeMessageTexts();
    EXPECT_TRUE(control("cmdFontColorAll")->isEnabled());
    clickItem(5);
    EXPECT_EQ(window->curItem(), 5) << "the labels react";

    const QString saved = dir.filePath(QStringLiteral("from-type.col"));
    toolkit.fileAnswers.append(saved);
    click("cmdUpdate");
    ASSERT_EQ(toolkit.savesAsked.size(), 1);
    EXPECT_EQ(takeMessageTexts(), QStringList{savedReport(saved)});
    EXPECT_EQ(window->colFile(), saved);
    EXPECT_TRUE(readBytes(saved).contains("C[TXT]=1,0,000000,ffffff,0\r\n"));

    control<QCheckBox>("chkKasen")->setChecked(true);
    click("cmdUpdate"); // now an overwrite of that file, with its question
    EXPECT_EQ(takeMessageTexts(),
              QStringList({overwriteQuestion(saved), overwrittenReport(saved)}));
    EXPECT_EQ(toolkit.savesAsked.size(), 1);
}

// Saved under a new name, a type's colours are offered beside the colour file last opened or
// saved; with none yet, where the dialog always started.
TEST_F(LoadTypeTest, TheSaveDialogStartsBesideTheLastColourFile)
{
    openIni(iniFile);
    loadType(1);
    click("cmdUpdate");
    ASSERT_EQ(toolkit.savesAsked.size(), 1);
    EXPECT_EQ(toolkit.savesAsked[0].start, s("*.col"));

    QTemporaryDir other;
    const QString otherFile = copyInto(other.path(), colFile);
    open(otherFile);
    loadType(1);
    takeMessageTexts();
    click("cmdUpdate"); // cancelled
    ASSERT_EQ(toolkit.savesAsked.size(), 2);
    EXPECT_EQ(toolkit.savesAsked[1].start, QDir::toNativeSeparators(other.path() + s("/*.col")));

    const QString saved = dir.filePath(QStringLiteral("saved.col"));
    toolkit.fileAnswers.append(saved);
    click("cmdUpdate");
    loadType(2);
    click("cmdUpdate");
    ASSERT_EQ(toolkit.savesAsked.size(), 4);
    EXPECT_EQ(toolkit.savesAsked[3].start, QDir::toNativeSeparators(dir.path() + s("/*.col")));
}

TEST_F(LoadTypeTest, NeedsTheTypeList)
{
    auto *action = window->findChild<QAction *>(QStringLiteral("mnuLoadType"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE(toolkit.messages.isEmpty());
    EXPECT_EQ(window->curItem(), 0);
    openIni(iniFile);
    EXPECT_TRUE(action->isEnabled());
}

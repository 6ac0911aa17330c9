// How the user is told what the editor reads other than it is written, and what a file or type
// lacks: the reading notes of a colour section, worded by UserText.
#include "editor/colorfile.h"
#include "editor/colorsection.h"
#include "model/coloritems.h"
#include "model/editorvalue.h"
#include "testfiles.h"
#include "testtext.h"
#include "window/usertext.h"
#include "windowtest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

namespace
{

ColorSection::ReadOtherwise noteOf(int item, const char *value)
{
    const QString text = QString::fromLatin1(value);
    return {item, text, EditorValue::read(text)};
}

// One phrase per difference, in the order of the value's fields; a long text only by its start.
TEST(ReadNotes, EachItemSaysHowTheEditorReadsIt)
{
    const struct {
        const char *value;
        const char16_t *how;
    } cases[] = {
        {"", u"値が空なので、すべて 0 として読みます"},
        {"1,0,008000,f0fbff", u"値が4つしかないので、下線を 0 として読みます"},
        {"1,0,00800g,f0fbff,1", u"「g,f0fbff,1」を読めないので、背景色・下線を 0 として読みます"},
        {"1,0,0080zz,f0fbff,0", u"「zz,f0fbff,0」を読めないので、背景色・下線を 0 として読みます"},
        {"x", u"「x」を読めないので、すべて 0 として読みます"},
        // Text after the fifth field is told once for the section, not with each item.
        {"2,0,008000,f0fbff,0,x", u"色分け/表示「2」をオンとして読みます"},
        {"1,0,0x1234,-1,0",
         u"文字色「0x1234」を 001234 として読みます、背景色「-1」を ffffff として読みます"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(UserText::readOtherwiseLine(noteOf(17, c.value)),
                  s("・コメント C[CMT]: ") + QString::fromUtf16(c.how) + u'。');
    }
}

// A list names ten items, then counts the rest; however long the damaged texts, it quotes only
// their starts, so the message box stays readable.
TEST(ReadNotes, ListsNameTenItemsThenCountTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(s("twelve.col"));
    QByteArray bytes = "[SakuraColor]\r\n";
    for (int n = 1; n <= 12; ++n)
        bytes +=
            ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff," + QByteArray(2000, 'x') + "\r\n";
    ASSERT_TRUE(TestFiles::writeBytes(file, bytes));
    const ColorFile::Opened opened = ColorFile::open(file);
    ASSERT_EQ(opened.readOtherwise.size(), 12);
    const QString list = UserText::readOtherwiseList(opened.readOtherwise);
    EXPECT_TRUE(list.startsWith(s("次の項目は、サクラエディタが読むとおりに、書かれているのとは"
                                  "違う値として読みました。\n・テキスト C[TXT]: ")))
        << list.toStdString();
    EXPECT_EQ(list.count(u'・'), 10);
    EXPECT_TRUE(list.contains(s("・改行記号 C[EOL]"))); // item 10
    EXPECT_FALSE(list.contains(s("C[RAP]")));           // item 11: counted only
    EXPECT_TRUE(list.endsWith(s("ほかに2項目あります。"))) << list.toStdString();
    EXPECT_LT(list.size(), 2000);

    QList<int> lacking;
    for (int n = 1; n <= ColorItems::Count; ++n)
        lacking.append(n);
    const QString damaged = UserText::damagedList(lacking);
    EXPECT_TRUE(damaged.startsWith(s("次の項目が壊れています。\n・テキスト C[TXT]: "
                                     "キーがありません。\n・ルーラー C[RUL]: キーがありません。")))
        << damaged.toStdString();
    EXPECT_TRUE(damaged.endsWith(s("ほかに25項目が壊れています。"))) << damaged.toStdString();
    EXPECT_EQ(UserText::damagedList({5}), s("次の項目が壊れています。\n・行番号(変更行) C[MOD]: "
                                            "キーがありません。"));
}

// The lines the editor does not read as written are told after the values, each once: text after
// the fifth field in one line for the whole file, however many items have it.
TEST(ReadNotes, LinesTheEditorReadsOtherwiseAreToldOnceEach)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(s("notes.col"));
    ASSERT_TRUE(TestFiles::writeBytes(file, "\xEF\xBB\xBF[SakuraColor]\r\n"
                                            "C[TXT]=1,0,000000,ffffff,0  ;テキスト\r\n"
                                            "C[RUL]=2,0,000000,ffffff,0 ;ルーラー\r\n"
                                            "C[UND]=1,0,000000,ffffff,0 ;下線\r\n"
                                            "c[lno]=1,0,000000,ffffff,0\r\n"
                                            "[SakuraColor] \r\n"));
    const ColorFile::Opened opened = ColorFile::open(file);
    const QString list = UserText::readOtherwiseList(opened.readOtherwise);
    EXPECT_EQ(list,
              s("次の項目は、サクラエディタが読むとおりに、書かれているのとは違う値として"
                "読みました。\n・ルーラー C[RUL]: 色分け/表示「2」をオンとして読みます。\n"
                "次の行は、サクラエディタが読まない行です。\n"
                "・行末のコメントは読みません（C[TXT] など 3 項目の 5つ目の値のあとの"
                "「;テキスト」など）。変更した項目でもそのまま残ります。\n"
                "・「c[lno]」の行は大文字・小文字か空白が C[LNO] と違うため、サクラエディタは"
                "行番号の値として読みません。この行はそのまま残し、行番号を変えたときは "
                "C[LNO] の行に書き込みます。\n"
                "・「[SakuraColor] 」の行は、大文字・小文字か空白が違うか同じ名前の2つ目の"
                "セクションなので、サクラエディタはこのセクションとして読みません。"
                "そのまま残します。"))
        << list.toStdString();
}

} // namespace

// The notice of how the editor reads a file is told at its first load in a run; opened again,
// the file reads as it did, and only what is new is told (here: nothing).
TEST_F(WindowTest, TheReadingNoticeOfAFileIsToldOnceARun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(s("commented.col"));
    QByteArray bytes = "[SakuraColor]\r\n";
    for (int n = 1; n <= ColorItems::Count; ++n)
        bytes += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0  ;comment\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    open(path);
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_TRUE(toolkit.messages[0].text.contains(s("行末のコメントは読みません")))
        << toolkit.messages[0].text.toStdString();
    toolkit.messages.clear();
    open(path);
    EXPECT_TRUE(toolkit.messages.isEmpty()) << toolkit.messages.value(0).text.toStdString();
    EXPECT_EQ(window->colFile(), path);
}

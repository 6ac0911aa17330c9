// How the user is told what the editor reads other than it is written, and what a file or type
// lacks: the reading notes of a colour section, worded by UserText.
#include "editor/colorfile.h"
#include "editor/colorsection.h"
#include "model/coloritems.h"
#include "model/editorvalue.h"
#include "testfiles.h"
#include "testtext.h"
#include "window/usertext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        {"1,0,008000,f0fbff,0  ;comment", u"5つ目の値のあとの「;comment」は読みません"},
        {"2,0,008000,f0fbff,0,x",
         u"5つ目の値のあとの「,x」は読みません、色分け/表示「2」をオンとして読みます"},
        {"1,0,000000,ffffff,0 ;abcdefghijklmnopqrstuvwxyz",
         u"5つ目の値のあとの「;abcdefghijklmnopqrstuvw…」は読みません"},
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
        bytes += ColorItems::key(n).toLatin1() + "=1,0,000000,ffffff,0" + QByteArray(2000, 'x') +
                 "\r\n";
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

} // namespace

// How the user is told of a failure: the core's failures, each worded by UserText::failure into
// the exact text of its message box.
#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "editor/typesettings.h"
#include "model/coloritems.h"
#include "model/colortext.h"
#include "platform/filemessages.h"
#include "platform/profileerror.h"
#include "platform/writefault.h"
#include "profile/inidocument.h"
#include "profile/inifile.h"
#include "testfiles.h"
#include "testtext.h"
#include "theme/themeerror.h"
#include "theme/vscodetheme.h"
#include "window/usertext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace pigmara;

namespace
{

using Code = FailureReason::Code;
using Command = Failure::Command;
using Step = Failure::Step;

// The text of the failure command throws; "" when it throws none.
QString shown(const std::function<void()> &command)
{
    // Caught by const reference, so a derived failure reaches UserText whole. An exception of
    // another type passes through and fails the test.
    try {
        command();
    } catch (const Failure &failure) {
        return UserText::failure(failure);
    }
    return QString();
}

FailureReason withPlace(Code code, int errorNumber, const QString &place)
{
    // Begins as a system failure so that the error number is filled in, then takes the wanted
    // code. The order matters, since both the step and its cause are worded: CopyNotMade with
    // ENOTDIR gives the folder and, in brackets, why it could not be used. With 0 no cause is
    // given.
    FailureReason reason = FailureReason::system(errorNumber);
    reason.code = code;
    reason.place = place;
    return reason;
}

// Gives each test a temporary folder holding one ordinary file, "plain". A path below that file,
// such as plain/x.col, fails in the file system itself, so most cases need no simulated error.
class FailureText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no case runs without its folder.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(TestFiles::writeBytes(path("plain"), "not a folder"));
    }
    // The fault is set through a free function and would outlast the test. TearDown also runs when
    // an ASSERT ends the test early.
    void TearDown() override { setWriteFault({}); }
    QString path(const char *name) const { return m_dir.filePath(s(name)); }

    QTemporaryDir m_dir;
};

// What was not done to which file and why, as the core's reads and writes fail.
TEST_F(FailureText, AFileThatCannotBeReadOrWrittenIsNamedWithTheReason)
{
    const QString missing = path("x.col");
    const QString inPlain = path("plain/x.col");
    // An entry that can be written as it is, so the cases using it fail because of the file and
    // not because of the value.
    const QList<IniEntry> entry{{s("C[TXT]"), s("1,0,000000,ffffff,0")}};
    // The length is given because the bytes contain NULs; without it the array would end after the
    // first character. Six characters of two bytes each, [S], CR, LF and k, make 12.
    ASSERT_TRUE(TestFiles::writeBytes(path("utf16.ini"), QByteArray("[\0S\0]\0\r\0\n\0k\0", 12)));
    // The commands are only stored here and run one by one in the loop below. They capture by
    // reference, so the locals above must outlive the table. The case without a name expects a
    // text that begins with a space, as the place of the file name stays empty.
    const struct {
        const char *what;
        std::function<void()> command;
        QString text;
    } cases[] = {
        {"missing", [&] { IniFile::read(missing); },
         missing + s(" を読み込めませんでした。(ファイルが見つかりません)")},
        {"no folder", [&] { IniFile::read(path("no/x.col")); },
         path("no/x.col") + s(" を読み込めませんでした。(フォルダーが見つかりません)")},
        {"a folder", [&] { IniFile::read(m_dir.path()); },
         m_dir.path() + s(" を読み込めませんでした。(ファイルではなくフォルダーです)")},
        {"under a file", [&] { IniFile::read(inPlain); },
         inPlain + s(" を読み込めませんでした。(パスの途中にフォルダーでないものがあります)")},
        {"no name", [&] { IniFile::writeEntries(QString(), s("S"), entry); },
         s(" に書き込めませんでした。(ファイルが指定されていません)")},
        {"UTF-16 without its mark", [&] { IniFile::read(path("utf16.ini")); },
         path("utf16.ini") + s(" を読み込めませんでした。(バイト順マークのない UTF-16 のファイル"
                               "には対応していません)")},
        {"a value with a line break",
         [&] {
             // Written as it is, this value would end its line and begin a section [X], so the
             // entry is refused and the message names the key.
             IniFile::writeEntries(missing, s("S"), {{s("C[TXT]"), s("1\r\n[X]")}});
         },
         missing + s(" に書き込めませんでした。(キー「C[TXT]」の値に改行や NUL 文字を含める"
                     "ことはできません)")},
        {"text code page 932 cannot hold, before any file",
         [&] {
             // This works on a document in memory, so no file is involved and the expected text
             // names only the key. The bytes carry no Unicode mark and the document is held to
             // Shift_JIS, which has no emoji.
             IniDocument document = IniDocument::fromBytes("[S]\r\n");
             document.write(s("S"), {{s("C[TXT]"), s("😀")}});
         },
         s("キー「C[TXT]」の値には Shift_JIS で表せない文字が含まれています")},
        {"a full disk",
         [&] {
             // The function gives the error number for each step of a write, 0 meaning that the
             // step goes ahead. Here only the Write step fails, as it would on a full disk. It is
             // set inside the command so that the earlier cases run without it.
             setWriteFault([](WriteStep step) { return step == WriteStep::Write ? ENOSPC : 0; });
             IniFile::writeEntries(missing, s("S"), entry);
         },
         missing + s(" に書き込めませんでした。(ディスクの空き容量が足りません)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c.command), c.text);
        // Clears the fault after each case, so that one added after the full disk would not
        // inherit it.
        setWriteFault({});
    }
}

// The colour file's and sakura.ini's commands: what could not be done, then the file's failure.
TEST_F(FailureText, EachCommandSaysWhatItCouldNotDoFirst)
{
    // This file is never created. The same absence is worded in two ways: reading says the file
    // was not found, while writing a type adds that no new settings file is made.
    const QString missing = path("sakura.ini");
    const QString inPlain = path("plain/x.col");
    // A default table will do, because the commands that take it fail over the file and not over
    // its colours.
    const ColorTable table;
    // The ending shared by the cases on plain/x.col, whether they read or write: the path runs
    // through an ordinary file.
    const QString underAFile = s("(パスの途中にフォルダーでないものがあります)");
    // Each expected text has two lines, the command's own and then the file's. Overwriting and
    // saving as differ only in the first, which shows that the headline comes from the command and
    // the rest from the failure below it.
    const struct {
        const char *what;
        std::function<void()> command;
        QString text;
    } cases[] = {
        {"open", [&] { ColorFile::open(inPlain); },
         s("色設定ファイルを開けませんでした。\n") + inPlain + s(" を読み込めませんでした。") +
             underAFile},
        {"overwrite", [&] { ColorFile::overwrite(inPlain, table); },
         s("色設定ファイルを上書きできませんでした。\n") + inPlain +
             s(" に書き込めませんでした。") + underAFile},
        {"save as", [&] { ColorFile::saveAs(inPlain, table); },
         s("色設定ファイルを保存できませんでした。\n") + inPlain + s(" に書き込めませんでした。") +
             underAFile},
        {"type list", [&] { TypeSettings::typeNames(missing); },
         s("タイプの一覧を取得できませんでした。\n") + missing +
             s(" を読み込めませんでした。(ファイルが見つかりません)")},
        {"type colours", [&] { TypeSettings::readColors(missing, 0); },
         s("タイプの色を読み込めませんでした。\n") + missing +
             s(" を読み込めませんでした。(ファイルが見つかりません)")},
        {"a type into no sakura.ini", [&] { TypeSettings::writeType(missing, 0, table); },
         s("サクラエディタの設定ファイルに書き込めませんでした。\n") + missing +
             s(" が見つかりません。設定ファイルは新しく作りません。")},
        {"every type, under a file", [&] { TypeSettings::writeAllTypes(inPlain, 5, table); },
         s("サクラエディタの設定ファイルに書き込めませんでした。\n") + inPlain +
             s(" に書き込めませんでした。") + underAFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The whole text is compared, line break included, so a headline given twice or left out
        // would show.
        EXPECT_EQ(shown(c.command), c.text);
    }
}

// A colour file or type without any of the items lists what it lacks under the file's name.
TEST_F(FailureText, AFileOrTypeWithoutItemsListsThemUnderItsName)
{
    const QString file = path("none.col");
    // The section is there, so this counts as a colour file, but its only key is none of the known
    // items. Every item is therefore reported as missing.
    ASSERT_TRUE(TestFiles::writeBytes(file, "[SakuraColor]\r\nC[XYZ]=1,0,000000,ffffff,0\r\n"));
    const QString opened = shown([&] { ColorFile::open(file); });
    // Only the start is compared: headline, file, and the first item with its key. The entries
    // that follow are left open.
    EXPECT_TRUE(opened.startsWith(s("色設定ファイルを開けませんでした。\n") + file +
                                  s("\n\n次の項目が壊れています。\n・テキスト C[TXT]: キーが"
                                    "ありません。\n")))
        << opened.toStdString();
    // The list is cut short and the remaining items are given as a number, which keeps the message
    // box to a readable size.
    EXPECT_TRUE(opened.endsWith(s("ほかに25項目が壊れています。"))) << opened.toStdString();

    // Replaces the colour file under the same path. Neither type has a colour entry; type 7 also
    // lacks a name, while type 8 has one.
    ASSERT_TRUE(TestFiles::writeBytes(file, "[Types(7)]\r\nszTypeExts=txt\r\n"
                                            "[Types(8)]\r\nszTypeName=HTML\r\n"));
    // A type the file names none of has the editor's own name for it.
    EXPECT_TRUE(shown([&] { TypeSettings::readColors(file, 7); })
                    .startsWith(s("タイプ「アセンブラ」の色を読み込めませんでした。\n") + file +
                                s("\n\n次の項目が壊れています。\n")));
    // Type 8 is named in the file, so the headline uses that name, HTML, and not one taken from
    // its number.
    EXPECT_TRUE(shown([&] { TypeSettings::readColors(file, 8); })
                    .startsWith(s("タイプ「HTML」の色を読み込めませんでした。\n") + file +
                                s("\n\n次の項目が壊れています。\n")));
}

// A type that sakura.ini holds no section of is no damage: the editor gives it its defaults,
// a built-in type its own colours and a later one a copy of 基本.
TEST_F(FailureText, ATypeWithoutItsSectionIsGivenTheEditorsDefaults)
{
    const QString file = path("sakura.ini");
    // Only type 7 has a section. Types 5 and 20 are valid numbers, being within 0 to 59, but the
    // file says nothing of them.
    ASSERT_TRUE(TestFiles::writeBytes(file, "[Types(7)]\r\nszTypeExts=txt\r\n"));
    // 5 is a built-in type and appears under its built-in name. The full comparison also shows
    // that no list of broken items is added.
    EXPECT_EQ(shown([&] { TypeSettings::readColors(file, 5); }),
              s("タイプ「COBOL」の色を読み込めませんでした。\n") + file +
                  s("\n\nこのタイプのセクション [Types(5)] がありません。サクラエディタはこの"
                    "タイプに組み込みの既定の色を使います。"));
    // 20 lies past the built-in types, so its name is made from the number and the explanation
    // speaks of a copy of type 0.
    EXPECT_EQ(shown([&] { TypeSettings::readColors(file, 20); }),
              s("タイプ「設定20」の色を読み込めませんでした。\n") + file +
                  s("\n\nこのタイプのセクション [Types(20)] がありません。サクラエディタはこの"
                    "タイプに「基本」（タイプ 0）の設定を写して使います。"));
}

// A file without the colour section is no colour file, said so rather than listed as broken;
// a section line the editor does not read as it is named.
TEST_F(FailureText, AFileWithoutTheColourSectionIsNoColourFile)
{
    const QString file = path("plain.col");
    // The second case has a good entry under a section name that differs only in case. It is
    // refused like the first, but the message quotes the line, so the user can see what to
    // correct.
    const struct {
        QByteArray bytes;
        const char *says;
    } cases[] = {
        {"just words\r\n", "色設定ファイルではありません（[SakuraColor] セクションがありません）"},
        {"[sakuracolor]\r\nC[TXT]=1,0,000000,ffffff,0\r\n",
         "色設定ファイルではありません（[SakuraColor] セクションがありません。「[sakuracolor]」は"
         "大文字・小文字か空白が違うため、サクラエディタはこのセクションとして読みません）"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(TestFiles::writeBytes(file, c.bytes));
        // The three checks below look for parts of the text, since headline, file and reason are
        // what matter here and not how they are joined.
        const QString text = shown([&] { ColorFile::open(file); });
        EXPECT_TRUE(text.startsWith(s("色設定ファイルを開けませんでした。\n")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(file)) << text.toStdString();
        EXPECT_TRUE(text.contains(s(c.says))) << text.toStdString();
        // Keeps this failure apart from that of a colour file whose items are missing, which does
        // use this word.
        EXPECT_FALSE(text.contains(s("壊れています"))) << text.toStdString();
    }
}

// A VS Code theme: the file under the headline, the reason in brackets below it.
TEST_F(FailureText, AThemeNamesItsFileAndTheReasonBelowIt)
{
    const QString theme = path("theme.json");
    // The bare #fff stands on the third line and cannot begin a JSON value, hence the line number
    // 3 in the expected reason.
    ASSERT_TRUE(TestFiles::writeBytes(theme, "{\n  \"colors\": {\n    \"a\": #fff\n  }\n}"));
    // Both the failures read from disk and the ones built by hand below share this beginning.
    const QString headline = s("テーマを読み込めませんでした。\n") + theme;
    EXPECT_EQ(shown([&] { VsCodeTheme::read(theme); }).toStdString(),
              (headline + s("\n(3 行目: 数値が正しくありません)")).toStdString());
    // The headline names the theme that was opened, and the reason names the included file that is
    // absent.
    ASSERT_TRUE(TestFiles::writeBytes(theme, R"({"include": "gone.json"})"));
    EXPECT_EQ(shown([&] { VsCodeTheme::read(theme); }),
              headline + s("\n(含めるテーマ「gone.json」を開けません: ファイルまたはフォルダーが"
                           "見つかりません)"));
    // These reasons are built directly, without a file that would cause them. outOfRange takes the
    // value and then the limit: 17 and 16 both appear in the text about includes, while the size
    // cases pass 0 because only the limit is worded.
    const struct {
        FailureReason reason;
        const char *text;
    } cases[] = {
        {FailureReason::outOfRange(Code::TooLarge, 0, VsCodeTheme::MaxFileSize),
         "1 MB を超えるファイルはテーマとして読み込みません"},
        {FailureReason::of(Code::NotRegularFile), "普通のファイルではありません"},
        {FailureReason::of(Code::NotJsonObject), "テーマの JSON は「{」で始まるオブジェクトです"},
        {FailureReason::named(Code::IncludeLoops, s("./a.json")),
         "含めるテーマ「./a.json」がこのファイルに戻ってきます"},
        {FailureReason::named(Code::TokenColorsElsewhere, s("./x.tmTheme")),
         "トークンの色を別のファイル「./x.tmTheme」に置くテーマには対応していません"},
        {FailureReason::of(Code::NoColors), "色の指定が一つもありません"},
        {FailureReason::outOfRange(Code::IncludesTooDeep, 17, 16),
         "含めるテーマが深すぎます（17 個目。テーマとその含めるテーマは合わせて 16 個までです）"},
        {FailureReason::outOfRange(Code::ThemeTooLarge, 0, VsCodeTheme::MaxFileSize),
         "テーマとその含めるテーマが合わせて 1 MB を超えています"},
        {[] {
             FailureReason r = FailureReason::named(Code::NotPlist, s("tag mismatch"));
             r.line = 12;
             return r;
         }(),
         "12 行目: XML のプロパティリストとして読めません（tag mismatch）"},
        {FailureReason::of(Code::PlistNotATheme),
         "プロパティリストに、色の指定の並び「settings」がありません"},
        {[] {
             FailureReason r = FailureReason::named(Code::NotYaml, s("bad indentation"));
             r.line = 3;
             return r;
         }(),
         "3 行目: YAML として読めません（bad indentation）"},
        {FailureReason::named(Code::BaseColorMissing, s("base0D")),
         "base16 の色「base0D」がないか、6 桁の16進数の色ではありません"},
        {FailureReason::of(Code::UnknownTheme),
         "VS Code のテーマ（JSON）、TextMate のテーマ（.tmTheme）、base16 の配色（YAML）の"
         "どれでもありません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The theme's path only supplies the name here; its contents are not read again.
        EXPECT_EQ(UserText::failure(ThemeError(ThemeError::Kind::Unreadable, theme, c.reason)),
                  headline + s("\n(") + s(c.text) + s(")"));
    }
}

// Failures of the replace itself, of a write in place and of values, which the tests above do
// not reach through a file: each as the core gives it.
TEST_F(FailureText, TheRarerReasonsAreWordedWithWhatToDo)
{
    // These paths are only text for the messages. Nothing is created or opened under them.
    const QString file = s("/s/x.col");
    const QString folder = s("/s/state/pigmara");
    const QString copy = folder + s("/1-2.copy");
    // Ends with an open bracket, which each case below has to close at the end of its own reason.
    const QString cannotWrite = file + s(" に書き込めませんでした。(");
    // The ending of both cases in which an earlier write had stopped. It tells the user where the
    // copy is and that writing works again once the copy is removed.
    const QString copyKept = s("。元の内容の控えは ") + copy +
                             s(" にあります。ファイルを確かめてから控えを削除すると、また書き込め"
                               "ます)");
    // This and the next text enclose the cause in both cases where no copy could be made for a
    // write in place. Between them comes either the folder with the system's reason or the lack of
    // a folder.
    const QString noCopy = s("ファイルを置き換えられないため、その場で書き換える必要があります。"
                             "ただ、途中で止まったときに元に戻すための控えを");
    const QString notWritten = s("。控えなしに書き換えるとファイルが壊れるおそれがあるため、"
                                 "書き込みませんでした。");
    // Some codes appear twice, with and without details, because the wording depends on what the
    // reason carries. WriteCopyNotKept with a folder names it and the cause; without one it speaks
    // of the environment variables.
    const struct {
        FailureReason reason;
        QString text;
    } cases[] = {
        {FailureReason::of(Code::OtherWriterBusy),
         cannotWrite + s("ほかのプログラムが同じフォルダーのファイルに書き込み中です。しばらくして"
                         "からもう一度お試しください)")},
        {FailureReason::of(Code::ChangedTooOften),
         cannotWrite + s("書き込みの間にほかのプログラムがファイルを何度も変更しました。しばらく"
                         "してからもう一度お試しください)")},
        {FileMessages::tooLarge(),
         cannotWrite + s("ファイルが 64 MB を超えています。これほど大きなファイルは扱えません)")},
        {FailureReason::of(Code::NoCodePage932),
         cannotWrite + s("この環境では Shift_JIS (コードページ 932) の文字を変換できません。"
                         "Qt を ICU 付きで用意してください。)")},
        {withPlace(Code::CopyNotMade, ENOTDIR, folder),
         cannotWrite + noCopy + s(" ") + folder +
             s(" に作れませんでした（パスの途中にフォルダーでないものがあります）") + notWritten +
             folder + s(" に書き込めるようにしてから、もう一度書き込んでください)")},
        {FailureReason::of(Code::NoCopyFolder),
         cannotWrite + noCopy +
             s("置くフォルダーがありません（環境変数 HOME も XDG_STATE_HOME "
               "も設定されていません）") +
             notWritten + s("HOME か XDG_STATE_HOME を設定してから、もう一度書き込んでください)")},
        {withPlace(Code::NotPutBack, EIO, copy),
         cannotWrite +
             s("入出力エラーが発生しました。元の内容にも戻せませんでした。元の内容の控え"
               "は ") +
             copy + s(" にあり、次の書き込みのときに元に戻します)")},
        {withPlace(Code::StoppedWriteNotPutBack, EIO, copy),
         cannotWrite +
             s("前回の書き込みが途中で止まっていましたが、元に戻せません（入出力エラーが発生しま"
               "した）") +
             copyKept},
        {withPlace(Code::StoppedWriteChanged, 0, copy),
         cannotWrite + s("前回の書き込みが途中で止まった後に、ファイルが変更されています") +
             copyKept},
        {[] {
             // With a section name and both numbers the text says that 3 of 35 items are left. The
             // same code without them, in the next case, is worded as an empty file.
             FailureReason reason = FailureReason::named(Code::LostWhatWasRead, s("SakuraColor"));
             reason.number = 3;
             reason.limit = 35;
             return reason;
         }(),
         cannotWrite + s("読み込んだときの [SakuraColor] の項目 35 個のうち、いまファイルにある"
                         "のは 3 個だけです（空になったか、ほかのプログラムが書き込み中です）。"
                         "この内容に重ねると失われるものがあるため、何も書き込みませんでした。"
                         "ファイルを確かめてから、もう一度書き込んでください)")},
        {FailureReason::of(Code::LostWhatWasRead),
         cannotWrite +
             s("ファイルが空になっています（ほかのプログラムが書き込み中かもしれません）。"
               "この内容に重ねると設定が失われるため、何も書き込みませんでした。"
               "ファイルを確かめてから、もう一度書き込んでください)")},
        {withPlace(Code::WriteCopyNotKept, ENOSPC, folder),
         cannotWrite + s("書き込みを元に戻すための控えを ") + folder +
             s(" に作れませんでした（ディスクの空き容量が足りません）。控えなしには書き込みません"
               ")")},
        {FailureReason::of(Code::WriteCopyNotKept),
         cannotWrite + s("書き込みを元に戻すための控えを置くフォルダーがありません（環境変数 "
                         "HOME も XDG_STATE_HOME も設定されていません）。控えなしには書き込みま"
                         "せん)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Every reason is wrapped as a failed write to the same file, so the cases differ only in
        // what stands inside the brackets.
        EXPECT_EQ(UserText::failure(ProfileError::writeFailed(file, c.reason)), c.text);
    }
    // The reason is worded the same for a read as for a write; only the words before the bracket
    // change.
    EXPECT_EQ(UserText::failure(
                  ProfileError::readFailed(file, FailureReason::of(Code::OtherWriterBusy))),
              file + s(" を読み込めませんでした。(ほかのプログラムが同じフォルダーのファイルに"
                       "書き込み中です。しばらくしてからもう一度お試しください)"));
}

TEST(FailureTextOfValues, NumbersAndColoursOutsideTheirRangeSayIt)
{
    // The numbers are the first ones past their ranges: type 60 after 59, 61 types after 60, item
    // 58 after 57. The settings file in the first two is not mentioned in their texts, as the
    // number is refused first. zz0000 has the right length but is not hexadecimal, and 1234567 is
    // hexadecimal but one digit too long. An empty failure gets the general text.
    const struct {
        std::function<void()> command;
        const char *text;
    } cases[] = {
        {[] { TypeSettings::writeType(s("/s/sakura.ini"), 60, ColorTable()); },
         "タイプ番号 60 は 0 から 59 の範囲にありません。"},
        {[] { TypeSettings::writeAllTypes(s("/s/sakura.ini"), 61, ColorTable()); },
         "タイプの数 61 は 1 から 60 の範囲にありません。"},
        {[] { ColorItems::name(58); }, "項目番号 58 は範囲外です。(1～57)"},
        {[] { ColorText::colorValue(s("zz0000")); },
         "色の値「zz0000」は16進数の色ではありません。"},
        {[] { ColorText::colorValue(s("1234567")); }, "色の値「1234567」は6桁を超えています。"},
        {[] { throw Failure(FailureReason()); }, "予期しないエラーが発生しました。"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shown(c.command), s(c.text));
    }
}

// The system's reason: by its number, else found in Qt's text of it, else that text as it is.
TEST(FailureTextOfValues, TheSystemsReasonComesFromTheNumberOrQtsText)
{
    // The number alone is enough; no text is passed.
    EXPECT_EQ(UserText::systemReason(EACCES), s("アクセスが拒否されました"));
    // Taken from the running system rather than written out, since the wording of strerror varies
    // with platform and locale.
    const QString qtText = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // 0 stands for no number. The known text is found although other words come before it.
    EXPECT_EQ(UserText::systemReason(0, s("Error writing: ") + qtText),
              s("ディスクの空き容量が足りません"));
    // A text that matches no known error is passed on unchanged, and with neither number nor text
    // the cause is said to be unknown.
    EXPECT_EQ(UserText::systemReason(0, s("Unknown error")), s("Unknown error"));
    EXPECT_EQ(UserText::systemReason(0), s("原因はわかりません"));
}

} // namespace

// The window's file commands with a scripted user: open and overwrite a colour file, list the
// types of sakura.ini and write the colours into one of them.
#include "windowtest.h"

#include "model/colortext.h"
#include "model/failure.h"
#include "platform/posixfile.h"
#include "platform/writefault.h"
#include "testfiles.h"
#include "unprivileged.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

// Bytes rather than text, because the tests compare files written by the window byte for byte and
// the fixtures are not UTF-8.
QByteArray fixture(const char *name)
{
    return readBytes(dataFile(QString::fromLatin1(name)));
}

// The value line of key in bytes, without its line end.
QByteArray lineOf(const QByteArray &bytes, const QByteArray &key, qsizetype from = 0)
{
    // The leading "\n" ties the match to the start of a line, so a key that merely ends another
    // key is not taken. The + 1 steps over that "\n". When the key is absent indexOf gives -1, at
    // becomes 0 and the first line of bytes comes back, not an empty result.
    const qsizetype at = bytes.indexOf("\n" + key + "=", from) + 1;
    return bytes.mid(at, bytes.indexOf("\r\n", at) - at);
}

// The value line of key in the SakuraColor section (the fixture has the keys elsewhere too).
QByteArray colourLine(const QByteArray &bytes, const QByteArray &key)
{
    // The section header's position is where the search begins, so lines with the same key in
    // sections before it are passed over.
    return lineOf(bytes, key, bytes.indexOf("[SakuraColor]"));
}

// The controls whose enabled state goes into state(). A control that a command enables or disables
// has to be named here, or a refused command that switches it would go unnoticed.
const char *const Controls[] = {"chkDisp",         "chkHutoji",       "chkKasen",
                                "cmdFontColor",    "cmdBackColor",    "cmdFontColorAll",
                                "cmdBackColorAll", "cmdSetColor",     "cmdUpdate",
                                "cboType",         "cmdColorToSakura"};

// Each test works on its own copies of a colour file and a settings file in a temporary folder, so
// it may overwrite, damage or remove them. What the window learns about the system comes through
// the callbacks in environment, which a test may replace while the window is already up.
class FileCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on to write at
        // paths built from a folder that does not exist.
        ASSERT_TRUE(dir.isValid());
        colFile = dir.filePath(QStringLiteral("scheme.col"));
        iniFile = dir.filePath(QStringLiteral("sakura.ini"));
        writeBytes(colFile, fixture("keys-any-order-sjis.col"));
        writeBytes(iniFile, fixture("five-types-sjis.ini"));
        // Both lambdas read the member when they are called, so a test changes the answer by
        // assigning editor or found, without installing a new callback.
        environment.presence = [this] { return editor; };
        environment.editorSettings = [this] { return found; };
        // Where the Windows paths the dialogs start at lie on this system.
        m_savedPrefix = qgetenv("WINEPREFIX");
        // Set after the old value is saved and before the test body runs. The prefix lies in the
        // temporary folder, so the expected paths do not depend on a Wine installation of whoever
        // runs the tests.
        qputenv("WINEPREFIX", QFile::encodeName(dir.filePath(QStringLiteral("wine"))));
    }
    void TearDown() override
    {
        // A null value means the variable did not exist before the test; putting it back as an
        // empty string would leave it set, which is a different environment for the tests that
        // follow in the same process.
        if (m_savedPrefix.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", m_savedPrefix);
    }
    // A Windows path of the editor's, inside the prefix.
    QString inPrefix(const char *path) const
    {
        return dir.filePath(QStringLiteral("wine/drive_c/")) + s(path);
    }
    // The WINEPREFIX found by SetUp, null when there was none.
    QByteArray m_savedPrefix;

    QCheckBox *box(const char *name) const { return control<QCheckBox>(name); }
    QComboBox *types() const { return control<QComboBox>("cboType"); }

    // Everything a command that gives up must leave as it was.
    QStringList state() const
    {
        // The result is one flat list of strings, so two snapshots compare with a single EXPECT_EQ
        // and a difference shows the value at fault. File contents and messages are not in it; the
        // tests check those separately.
        QStringList all{QString::number(window->curItem()),
                        window->colFile(),
                        window->sakuraIni(),
                        control<QLabel>("lblName")->text(),
                        control<QLineEdit>("txtFontColor")->text(),
                        control<QLineEdit>("txtBackColor")->text()};
        // Items count from 1 to ColorItems::Count inclusive, and 0 is what curItem() gives while
        // no item is selected.
        for (int n = 1; n <= ColorItems::Count; ++n) {
            auto *label = control<ItemLabel>(ColorItems::labelName(n));
            // The stored record, the label's text and its boldness go into one entry, so a record
            // that changed without its label, or a label without its record, both show up.
            all << ColorText::joinValue(window->colorTable()(n)) + u'|' + label->text() + u'|' +
                       QString::number(label->font().bold());
        }
        // The name stands before the flag, as in "cmdUpdate1" for enabled and "cmdUpdate0" for
        // disabled, so a failing comparison says which control differs.
        for (const char *name : Controls)
            all << QString::fromLatin1(name) + QString::number(control(name)->isEnabled());
        for (const char *name : {"chkDisp", "chkHutoji", "chkKasen"})
            all << QString::number(box(name)->checkState());
        // The entries come before the current index, so a list with another length or other texts
        // is seen even where the index stayed the same.
        for (int i = 0; i < types()->count(); ++i)
            all << types()->itemText(i);
        all << QString::number(types()->currentIndex());
        return all;
    }

    ReachableTemporaryDir dir; // the writes without root work in it too
    QString colFile;
    QString iniFile;
    // With this default the direct write asks its usual question and gives no warning first, which
    // the message counts in most of the tests rely on.
    EditorPresence editor = EditorPresence::NotRunning;
    QStringList found; // the editor's sakura.ini files this system has
    // Stays 0 unless a test installs an editorSettings callback that counts its calls.
    int looked = 0;
};

} // namespace

TEST_F(FileCommandsTest, TheOpenDialogOffersItsPatternThenTheLastChoiceAndTheDefaultAfterACancel)
{
    // Three requests show the three starts in turn: the bare pattern at first, the file just
    // chosen the next time, and after a cancel the default folder inside the prefix, although a
    // file has been chosen before.
    open(colFile);
    open(QString()); // cancelled
    open(colFile);
    ASSERT_EQ(toolkit.filesAsked.size(), 3);
    const FileDialog &first = toolkit.filesAsked[0];
    EXPECT_EQ(first.start, s("*.col"));
    EXPECT_EQ(first.defaultExt, s("col"));
    EXPECT_EQ(first.title, s("色設定ファイルを開く"));
    EXPECT_EQ(first.filter, s("色設定ファイル(*.col)|*.col"));
    EXPECT_EQ(toolkit.filesAsked[1].start, colFile);
    EXPECT_EQ(toolkit.filesAsked[2].start, inPrefix("Program Files/sakura/color/*.col"));

    openIni(iniFile);
    openIni(QString());
    openIni(iniFile);
    ASSERT_EQ(toolkit.filesAsked.size(), 6);
    // filesAsked collects the requests of both commands, so the settings dialog's three are at 3,
    // 4 and 5. The first of them starts at its own pattern: what the colour dialog remembered does
    // not carry over.
    const FileDialog &ini = toolkit.filesAsked[3];
    EXPECT_EQ(ini.start, s("*.ini"));
    EXPECT_EQ(ini.defaultExt, s("ini"));
    EXPECT_EQ(ini.title, s("INIファイルを選択"));
    EXPECT_EQ(ini.filter, s("INIファイル|*.ini"));
    EXPECT_EQ(toolkit.filesAsked[4].start, iniFile);
    EXPECT_EQ(toolkit.filesAsked[5].start, inPrefix("Program Files/sakura/*.ini"));
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(FileCommandsTest, OpeningShowsEveryItemSelectsTheFirstAndAgainGivesTheSameState)
{
    open(colFile);
    EXPECT_TRUE(toolkit.messages.isEmpty());
    EXPECT_EQ(window->colFile(), colFile);
    EXPECT_EQ(window->curItem(), 1);
    EXPECT_EQ(control<QLabel>("lblName")->text(), s("テキスト"));
    EXPECT_EQ(control<QLineEdit>("txtFontColor")->text(), s("0000ff")); // as the editor reads it
    EXPECT_EQ(control<ItemLabel>("lblTXT")->text(), s("◆テキスト"));
    EXPECT_EQ(control<ItemLabel>("lblRUL")->text(), s("◆ルーラー"));
    EXPECT_EQ(control<ItemLabel>("lblMOD")->text(), s("◇行番号(変更行)"));
    EXPECT_EQ(window->colorTable()(20), rec("1", "1", "1", "ff0000", "000000"));
    EXPECT_EQ(window->colorTable()(35), rec("1", "0", "0", "00ff00", "f0fbff")); // stored in load
    EXPECT_TRUE(control("cmdUpdate")->isEnabled());
    EXPECT_TRUE(control("txtFontColor")->isEnabled());
    EXPECT_FALSE(control("cboType")->isEnabled());

    // Taken right after a load, so the second load has to undo the ticked box and bring back the
    // selection, table, labels and panel exactly.
    const QStringList once = state();
    box("chkHutoji")->setChecked(true); // an unstored edit is discarded by the next load
    toolkit.messageAnswers = {MsgResult::Discard}; // once asked whether to save it
    open(colFile);
    EXPECT_EQ(state(), once);
    open(QString()); // a cancel keeps the file loaded
    EXPECT_EQ(state(), once);
}

TEST_F(FileCommandsTest, AFileWithoutColoursIsRefusedWithOneMessageAndChangesNothing)
{
    QByteArray damaged = fixture("keys-any-order-sjis.col");
    // Only the section header is altered and all the value lines stay, so the refusal must come
    // from the missing section and not from unreadable values.
    damaged.replace("[SakuraColor]", "[SakuraColour]");
    const QString bad = dir.filePath(QStringLiteral("bad.col"));
    writeBytes(bad, damaged);

    // The first round has nothing loaded and the second has a good file open. A refused file must
    // leave an empty window empty and a filled one filled.
    for (bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "after a load" : "before any load");
        if (loadedBefore)
            open(colFile);
        // Messages pile up from one round to the next, and the check below expects exactly one.
        toolkit.messages.clear();
        const QStringList before = state();
        open(bad);
        EXPECT_EQ(state(), before);
        ASSERT_EQ(toolkit.messages.size(), 1);
        const ScriptedToolkit::Message &m = toolkit.messages[0];
        EXPECT_EQ(m.title, s("Pigmara"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_TRUE(m.text.contains(bad)) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(
            s("色設定ファイルではありません（[SakuraColor] セクションがありません）")))
            << m.text.toStdString();
        EXPECT_EQ(readBytes(bad), damaged);
    }
}

TEST_F(FileCommandsTest, OverwriteStoresThePanelAsksAndWritesOnlyOnYes)
{
    open(colFile);
    const QByteArray original = readBytes(colFile);
    box("chkHutoji")->setChecked(true);
    // The No is used up by the first click. It stops the write but not the store before it: the
    // table already holds the new value while the file keeps its old bytes.
    toolkit.messageAnswers = {MsgResult::No};
    click("cmdUpdate");
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text, overwriteQuestion(colFile));
    EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(readBytes(colFile), original);
    EXPECT_EQ(window->colorTable()(1).Hutoji, s("1")); // the store stays done
    EXPECT_FALSE(itemLabel(1)->font().bold());         // the editor never draws the text bold

    // No answer is scripted any more, so the question gets its default button, which for YesNo is
    // Yes, and the report follows. mid(1) leaves out the question of the first click.
    click("cmdUpdate");
    EXPECT_EQ(messageTexts().mid(1),
              QStringList({overwriteQuestion(colFile), overwrittenReport(colFile)}));
    EXPECT_EQ(toolkit.messages.last().icon, MsgIcon::None);
    EXPECT_EQ(toolkit.messages.last().buttons, MsgButtons::Ok);
    // An edited item is written as the editor writes it.
    EXPECT_EQ(colourLine(readBytes(colFile), "C[TXT]"), "C[TXT]=1,1,0000ff,fffbf0,0");
}

// Going from item to item stores the panel each time, and the panel shows values in the editor's
// form, not the file's. A store that changes nothing must therefore not count as an edit, or the
// overwrite would rewrite these lines in lower case and without their leading zeros.
TEST_F(FileCommandsTest, AnUneditedOverwriteKeepsEveryByte)
{
    open(colFile);
    const QByteArray before = readBytes(colFile);
    clickItem(20); // item 1 is stored when left, then item 20 when 1 is clicked again
    clickItem(1);
    click("cmdUpdate");
    EXPECT_EQ(readBytes(colFile), before); // "01", " 01" and upper case stay as written
    EXPECT_EQ(messageTexts().last(), overwrittenReport(colFile));
}

TEST_F(FileCommandsTest, APickedColourIsWrittenInLowerCase)
{
    open(colFile);
    // The text puts blue first and red last, so red 254 becomes 0000fe. The file's own colour is
    // 0000ff, red 255, which makes this a real change of one step. The background was not picked,
    // but its line is rewritten as a whole and so it turns to lower case too.
    toolkit.colorAnswers = {QColor(254, 0, 0)};
    click("cmdFontColor");
    click("cmdUpdate");
    EXPECT_EQ(colourLine(readBytes(colFile), "C[TXT]"), "C[TXT]=1,0,0000fe,fffbf0,0");
}

TEST_F(FileCommandsTest, AFailedOverwriteIsReportedAndNeverShownAsDone)
{
    open(colFile);
    const QByteArray original = readBytes(colFile);
    box("chkKasen")->setChecked(true);
    // The write itself refuses, also where the window did not see the file read-only (its mode
    // changed since it was looked at).
    environment.readOnly = [](const QString &) { return false; };

    // As root permission bits do not stop the write: a process without root does it.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // Without a write bit no new file can be made in the folder, so the write cannot get round the
    // read-only file by putting another in its place. The execute bits stay, since without them
    // the file could not even be reached.
    const QFile::Permissions folder =
        readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(colFile, readable);
    QFile::setPermissions(dir.path(), folder);
    // The click happens in another process, whose toolkit this one cannot look into. The text of
    // the exception is the way back for what was shown, and an empty optional means that no such
    // process could be had.
    const std::optional<QString> shown = failureWithoutRoot(colFile, [&] {
        click("cmdUpdate");
        QStringList seen;
        // The icon's number goes in front of the text, so a single search for "2:" and the message
        // checks both the icon and the wording.
        for (const ScriptedToolkit::Message &m : toolkit.messages)
            seen << QString::number(int(m.icon)) + u':' + m.text;
        throw std::runtime_error(seen.join(u'\n').toStdString()); // what the user saw
    });
    // Done before the check for a skip, because GTEST_SKIP leaves the test at once and the
    // temporary folder can only be emptied while it is writable.
    QFile::setPermissions(dir.path(), folder | QFile::WriteOwner);
    QFile::setPermissions(colFile, readable | QFile::WriteOwner);
    if (!shown)
        GTEST_SKIP() << "no process without root permissions could be had";
    EXPECT_TRUE(shown->contains(s("2:色設定ファイルを上書きできませんでした。")))
        << shown->toStdString();
    EXPECT_TRUE(shown->contains(colFile));
    EXPECT_FALSE(shown->contains(s("上書きしました。"))) << shown->toStdString();
    EXPECT_EQ(readBytes(colFile), original);
}

// A colour file whose name is code page 932 bytes, as a Windows archive unpacked leaves it: the
// dialog shows each byte it cannot read as U+FFFD, and the file is still the one opened, written
// and asked about, under its own name; no second file appears.
TEST_F(FileCommandsTest, ANameInCodePage932KeepsItsBytesFromTheDialogToTheWrite)
{
    // The path is put together as bytes and used with the system's own open, because passing the
    // name through a QString would already change it.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QByteArray name = "\x90\x46\x90\xdd\x92\xe8.col"; // 色設定.col
    {
        QFile file;
        const int fd = ::open((folder + name).constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(fixture("keys-any-order-sjis.col"));
    }
    // The bytes read as UTF-8 give U+FFFD for 90, "F" for 46, U+FFFD for 90, then one real
    // character for the pair dd 92, and U+FFFD for e8. Neither the length nor the characters match
    // the name on disk, so the window has to find the file by other means than encoding this text
    // again.
    const QString shown = dir.path() + u'/' + QString::fromUtf8(name); // as the dialog gives it
    // Reads under the byte name, so it sees the file that was opened and not one created under the
    // shown name. The result is empty when that file cannot be opened.
    auto bytesOfIt = [&] {
        QFile file;
        const int fd = ::open((folder + name).constData(), O_RDONLY);
        return fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)
                   ? file.readAll()
                   : QByteArray();
    };
    // Listed once the file exists. The same list at the end shows that neither the overwrite nor
    // the save left another file behind.
    const QStringList before = entries(dir.path());
    open(shown);
    EXPECT_EQ(takeMessageTexts(), QStringList());
    EXPECT_EQ(PosixFile::encodeName(window->colFile()), folder + name);
    box("chkKasen")->setChecked(true);
    click("cmdUpdate");
    EXPECT_EQ(takeMessageTexts().value(1), overwrittenReport(window->colFile()));
    EXPECT_NE(bytesOfIt(), fixture("keys-any-order-sjis.col"));

    // Save As is given the very text the dialog showed. The window has to recognise it as the
    // existing file and ask before replacing it; the Yes is scripted because the default of that
    // question is No.
    toolkit.fileAnswers.append(shown);
    toolkit.messageAnswers = {MsgResult::Yes};
    window->findChild<QAction *>(QStringLiteral("mnuSaveAs"))->trigger();
    EXPECT_EQ(toolkit.messages.size(), 2); // asked whether to replace it, then saved
    EXPECT_EQ(toolkit.messages.value(0).buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(entries(dir.path()), before);
    ::unlink((folder + name).constData()); // Qt cannot name it to remove it
}

// A colour file that a write in place left half-written when it was killed: opening it puts the
// old bytes back, tells the user so, and opens them; so does an overwrite, which then writes.
TEST_F(FileCommandsTest, AHalfWrittenFileIsPutBackAndTheUserIsTold)
{
    // The kept copies go to state/pigmara under the temporary folder, which is where the fault
    // below looks for them, and the user's own state folder is left alone.
    const QByteArray savedState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    // Another hard link: written in place, behind a kept copy.
    ASSERT_EQ(::link(QFile::encodeName(colFile).constData(),
                     QFile::encodeName(colFile + QStringLiteral(".link")).constData()),
              0);
    open(colFile);
    const QStringList before = state();
    const QByteArray original = readBytes(colFile);
    // Killed with the first changed byte written: neither the old file nor the new one.
    auto killedPartWay = [&] {
        // What the child does to its window is lost with it and only the change on disk remains.
        // The window here still holds the file as it was loaded, like a program that finds the
        // damage another one left.
        const ChildExit child = runInChild([&] {
            setWriteFault([&](WriteStep step) {
                if (step == WriteStep::WriteInPlace) {
                    // The kept copy, written just before: its old bytes and its new ones.
                    const QDir copies(dir.filePath(QStringLiteral("state/pigmara")));
                    // The folder is this test's own, so the first entry is the copy made for the
                    // write in progress.
                    const QByteArray copy =
                        readBytes(copies.filePath(copies.entryList(QDir::Files).value(0)));
                    // Four header lines come before the contents, and the fourth begins with the
                    // size of the old ones.
                    QList<QByteArray> head = copy.split('\n').mid(0, 4);
                    // join puts back three line ends and the + 1 stands for the fourth. Header
                    // lines of 10, 20, 30 and 5 bytes give 65 + 3 + 1 = 69, the offset of the
                    // first old byte.
                    const qsizetype start = head.join('\n').size() + 1;
                    const qsizetype oldSize = head.value(3).split(' ').value(0).toLongLong();
                    // Cut by the recorded size and not by a line end, since the contents have line
                    // ends of their own. The new bytes are all that follows.
                    const QByteArray was = copy.mid(start, oldSize);
                    const QByteArray next = copy.mid(start + oldSize);
                    // Finds the first byte in which old and new differ. The write below stops
                    // right after it, so the later changed byte still has its old value and the
                    // file equals neither version.
                    qsizetype first = 0;
                    while (first < was.size() && was.at(first) == next.at(first))
                        ++first;
                    // ReadWrite does not truncate, so everything behind the written bytes stays as
                    // it was, as after a write in place that was cut short.
                    QFile file(colFile);
                    if (file.open(QIODevice::ReadWrite))
                        file.write(next.left(first + 1));
                    file.close();
                    ::_exit(9);
                }
                return 0;
            });
            box("chkHutoji")->setChecked(true); // two bytes change
            box("chkKasen")->setChecked(true);
            click("cmdUpdate");
        });
        // The code 9 comes only from the fault, so it proves that the overwrite reached the write
        // in place and did not end earlier, for example at the question.
        ASSERT_EQ(child.code, 9);
        ASSERT_NE(readBytes(colFile), original);
    };
    const QString told = s("前回の書き込みが途中で止まっていたため、") + colFile +
                         s(" を控えから書き込み前の内容に戻しました。");
    // First way to the repair: opening the file. The messages taken before it are dropped, so that
    // the notice is the only one left to compare.
    killedPartWay();
    takeMessageTexts();
    open(colFile);
    EXPECT_EQ(takeMessageTexts(), QStringList{told});
    EXPECT_EQ(readBytes(colFile), original);
    EXPECT_EQ(state(), before);

    // Second way: the overwrite itself. The file must be put back before the new bytes are
    // written, hence the order after the question is first the notice, then the report.
    killedPartWay();
    box("chkHutoji")->setChecked(true);
    click("cmdUpdate");
    EXPECT_EQ(takeMessageTexts().mid(1), (QStringList{told, overwrittenReport(colFile)}));
    EXPECT_NE(readBytes(colFile), original);
    // Both names still lead to the same contents, so the write went into the existing file.
    // Replacing it by a new one would have left the link with the old bytes.
    EXPECT_EQ(readBytes(colFile), readBytes(colFile + QStringLiteral(".link")));
    if (savedState.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", savedState);
}

// Both writes into a read-only file, in a writable and in a read-only folder: the failure is
// shown, never "上書きしました。", and the file keeps its bytes.
TEST_F(FileCommandsTest, ReadOnlyFilesAreReportedByBothWritesAndNeverShownAsDone)
{
    open(colFile);
    openIni(iniFile);
    box("chkKasen")->setChecked(true);
    // The direct write takes its values from the table and not from the panel, so the ticked box
    // has to be stored first for both commands to have it.
    click("cmdSetColor");
    environment.readOnly = [](const QString &) { return false; }; // the write tells
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enterable =
        readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // Each row names a button, the file it writes and the start of its failure message, with the
    // icon's number in front as it is collected below.
    const struct {
        const char *command;
        QString file;
        const char *failure;
    } writes[] = {
        {"cmdUpdate", colFile, "2:色設定ファイルを上書きできませんでした。"},
        {"cmdColorToSakura", iniFile, "2:サクラエディタの設定ファイルに書き込めませんでした。"},
    };
    for (const bool folderReadOnly : {false, true}) {
        for (const auto &w : writes) {
            SCOPED_TRACE(std::string(w.command) + (folderReadOnly ? " read-only folder" : ""));
            const QByteArray original = readBytes(w.file);
            QFile::setPermissions(w.file, readable);
            // In the writable rounds the write bit for others lets the process without root create
            // files in the folder. Replacing the read-only file would then be possible, and the
            // test demands that it is reported as a failure all the same.
            QFile::setPermissions(dir.path(), folderReadOnly ? enterable
                                                             : enterable | QFile::WriteOther |
                                                                   QFile::WriteOwner);
            const std::optional<QString> shown = failureWithoutRoot(w.file, [&] {
                toolkit.messages.clear();
                click(w.command);
                QStringList seen;
                for (const ScriptedToolkit::Message &m : toolkit.messages)
                    seen << QString::number(int(m.icon)) + u':' + m.text;
                throw std::runtime_error(seen.join(u'\n').toStdString()); // what the user saw
            });
            // Put back in every round and before the skip: the next round sets its own permissions
            // from here, and the folder must be writable to be removed at the end.
            QFile::setPermissions(dir.path(), enterable | QFile::WriteOwner);
            QFile::setPermissions(w.file, readable | QFile::WriteOwner);
            if (!shown)
                GTEST_SKIP() << "no process without root permissions could be had";
            EXPECT_TRUE(shown->contains(s(w.failure))) << shown->toStdString();
            EXPECT_TRUE(shown->contains(w.file)) << shown->toStdString();
            EXPECT_FALSE(shown->contains(s("上書きしました。"))) << shown->toStdString();
            EXPECT_EQ(readBytes(w.file), original);
        }
    }
}

TEST_F(FileCommandsTest, AColourFileGoneWithItsFolderIsReportedAndNotShownAsDone)
{
    QDir(dir.path()).mkdir(QStringLiteral("d"));
    const QString file = dir.filePath(QStringLiteral("d/scheme.col"));
    writeBytes(file, fixture("keys-any-order-sjis.col"));
    open(file);
    QDir(dir.filePath(QStringLiteral("d"))).removeRecursively();
    // A plain file now has the folder's name, so the path can neither be opened nor be made again
    // by creating the missing folder.
    writeBytes(dir.filePath(QStringLiteral("d")), "now a file");
    toolkit.messages.clear();
    click("cmdUpdate");
    // The question comes first and is answered with its default, then the failure. There is no
    // third message to say that the file was overwritten.
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_EQ(toolkit.messages[1].icon, MsgIcon::Critical);
    EXPECT_EQ(toolkit.messages[1].title, s("Pigmara"));
    EXPECT_TRUE(toolkit.messages[1].text.contains(file));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("d"))), "now a file");
}

TEST_F(FileCommandsTest, ChoosingTheSettingsFileListsThirtyTypesAndKeepsTheOldListOnFailure)
{
    openIni(iniFile);
    ASSERT_EQ(types()->count(), 30); // no nTypesCount: the editor's 30
    EXPECT_EQ(types()->itemText(0), s("基本"));
    EXPECT_EQ(types()->itemText(4), s("設定ファイル"));
    EXPECT_EQ(types()->itemText(5), s("COBOL")); // no section: the editor's own name
    EXPECT_EQ(types()->currentIndex(), 0);
    EXPECT_EQ(window->sakuraIni(), iniFile);
    EXPECT_TRUE(types()->isEnabled());
    EXPECT_TRUE(control("cmdColorToSakura")->isEnabled());
    EXPECT_EQ(window->curItem(), 0); // item labels still do nothing
    clickItem(3);
    EXPECT_EQ(window->curItem(), 0);

    // Moved away from 0 first, or a list that kept its position would pass as well.
    types()->setCurrentIndex(3);
    openIni(iniFile); // read again: position 0
    EXPECT_EQ(types()->currentIndex(), 0);

    // Position 3 is part of the snapshot, so a cancelled or failed choice that filled the list
    // anew, even with the same texts, would show as a jump back to 0.
    types()->setCurrentIndex(3);
    const QStringList before = state();
    openIni(QString());
    EXPECT_EQ(state(), before);
    const QString missing = dir.filePath(QStringLiteral("nothing.ini"));
    openIni(missing);
    EXPECT_EQ(state(), before);
    // The one message belongs to the missing file; the cancel before it said nothing.
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(toolkit.messages[0].text.contains(missing));
}

TEST_F(FileCommandsTest, TheDirectWriteNeedsAColourFileAndAsksItsThreeLines)
{
    const QByteArray original = readBytes(iniFile);
    openIni(iniFile);
    // With only the settings file loaded the button is enabled but there are no colours to write,
    // so the command stops at the notice and asks nothing.
    click("cmdColorToSakura");
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text,
              s("色設定ファイルを読み込んでからでないと設定出来ません。"));
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(toolkit.messages[0].title, s("Pigmara"));

    open(colFile);
    toolkit.messages.clear();
    toolkit.messageAnswers = {MsgResult::No};
    click("cmdColorToSakura");
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text,
              typePlace(iniFile, 0, types()->itemText(0)) +
                  s(" に直接設定します。よろしいですか？\r\n"
                    "※サクラエディタを常駐させている場合はサクラエディタを終了してください。\r\n"
                    "\u3000常駐したままだと直接設定が反映されません。"));
    EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(readBytes(iniFile), original);
}

TEST_F(FileCommandsTest, TheDirectWriteGoesIntoTheChosenTypeWithoutStoringThePanel)
{
    open(colFile);
    openIni(iniFile);
    types()->setCurrentIndex(3);
    box("chkHutoji")->setChecked(true); // not stored: not written
    click("cmdColorToSakura");
    EXPECT_EQ(messageTexts().last(), typeWrittenReport(typePlace(iniFile, types()->currentIndex(),
                                                                 types()->currentText())));
    const QByteArray after = readBytes(iniFile);
    // The same keys occur in several sections, so the checks start at this header. The box ticked
    // above would have made the second field of C[TXT] a 1; the 0 there shows that the panel was
    // not stored.
    const qsizetype types3 = after.indexOf("[Types(3)]");
    EXPECT_EQ(lineOf(after, "C[TXT]", types3), "C[TXT]=1,0,0000FF,FFFBF0,0");
    EXPECT_EQ(lineOf(after, "C[MRK]", types3), "C[MRK]=01,0,00ff00,f0fbff,00"); // unedited
    EXPECT_EQ(lineOf(after, "szTypeName", types3), "szTypeName=HTML");
    EXPECT_EQ(lineOf(after, "C[TXT]"),
              lineOf(fixture("five-types-sjis.ini"), "C[TXT]")); // Types(0) untouched
}

TEST_F(FileCommandsTest, AFailedDirectWriteIsReportedAndCreatesNothing)
{
    open(colFile);
    openIni(iniFile);
    // Removed after the list was read, so the window still believes in the file. The write has to
    // fail on it and must not start a new settings file that holds nothing but colours.
    QFile::remove(iniFile);
    toolkit.messages.clear();
    click("cmdColorToSakura");
    ASSERT_EQ(toolkit.messages.size(), 2);
    EXPECT_EQ(toolkit.messages[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(toolkit.messages[1].text.contains(iniFile));
    EXPECT_FALSE(QFile::exists(iniFile));
}

TEST_F(FileCommandsTest, TheTypeListIsTheEditorsOwnAndATypeBeyondTwentyIsWritten)
{
    // 2.x: [Other] nTypesCount=17 ahead of 20 sections (three left by an older program).
    QByteArray counted = "\xEF\xBB\xBF; sakura.ini\r\n\r\n[Other]\r\nnTypesCount=17\r\n\r\n";
    // Neither text has any colour lines, so those found after the write can only come from it.
    QByteArray uncounted = "// sakura.ini\r\n\r\n";
    for (int t = 0; t < 30; ++t) {
        const QByteArray section = "[Types(" + QByteArray::number(t) + ")]\r\nszTypeName=T" +
                                   QByteArray::number(t) + "\r\n\r\n";
        if (t < 20)
            counted += section;
        uncounted += section;
    }
    writeBytes(iniFile, counted);
    openIni(iniFile);
    // The count wins over the sections: 20 are in the file, but T17 to T19 are not offered.
    ASSERT_EQ(types()->count(), 17);
    EXPECT_EQ(types()->itemText(16), s("T16"));

    writeBytes(iniFile, uncounted); // 1.6.3 to 2.1.0: no count, 30 sections
    openIni(iniFile);
    ASSERT_EQ(types()->count(), 30);
    EXPECT_EQ(types()->itemText(29), s("T29"));
    open(colFile);
    types()->setCurrentIndex(25);
    click("cmdColorToSakura");
    EXPECT_EQ(messageTexts().last(), typeWrittenReport(typePlace(iniFile, types()->currentIndex(),
                                                                 types()->currentText())));
    const QByteArray after = readBytes(iniFile);
    const qsizetype type25 = after.indexOf("[Types(25)]");
    EXPECT_EQ(lineOf(after, "C[MRK]", type25), "C[MRK]=01,0,00ff00,f0fbff,00");
    // The lines have to be inserted at the end of section 25 and before the next header; appended
    // to the file they would belong to type 29.
    EXPECT_LT(after.indexOf("C[MRK]", type25), after.indexOf("[Types(26)]"));
    EXPECT_EQ(after.indexOf("C[MRK]"), after.indexOf("C[MRK]", type25)); // only there
}

TEST_F(FileCommandsTest, ARunningEditorIsWarnedOfBeforeTheDirectWriteAndNoIsTheDefault)
{
    const QString warning =
        s("サクラエディタが起動しています。\r\n"
          "このまま直接設定しても、サクラエディタは終了するときに sakura.ini を書き戻すため、"
          "直接設定した内容は失われます。\r\n"
          "先にサクラエディタを常駐も含めてすべて終了してください。\r\n"
          "\r\n"
          "それでも直接設定しますか？");
    open(colFile);
    openIni(iniFile);
    const QByteArray original = readBytes(iniFile);

    // The window asks for the editor's presence through the callback at the time of the write, so
    // the assignment takes effect on the next click. The default No ends the command after the
    // warning, before its usual question.
    editor = EditorPresence::Running;
    click("cmdColorToSakura"); // answered with the default button
    ASSERT_EQ(toolkit.messages.size(), 1);
    EXPECT_EQ(toolkit.messages[0].text, warning);
    EXPECT_EQ(toolkit.messages[0].buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_EQ(toolkit.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(toolkit.messages[0].title, s("Pigmara"));
    EXPECT_EQ(readBytes(iniFile), original);

    toolkit.messages.clear();
    // The Yes answers the warning only. The question after it gets its own default, which is Yes,
    // and so the write goes ahead and the report makes three messages.
    toolkit.messageAnswers = {MsgResult::Yes}; // then the question of old, then the report
    click("cmdColorToSakura");
    ASSERT_EQ(toolkit.messages.size(), 3);
    EXPECT_EQ(toolkit.messages[0].text, warning);
    EXPECT_TRUE(toolkit.messages[1].text.contains(s(" に直接設定します。よろしいですか？")));
    EXPECT_EQ(
        toolkit.messages[2].text,
        typeWrittenReport(typePlace(iniFile, types()->currentIndex(), types()->currentText())));
    EXPECT_NE(readBytes(iniFile), original);

    // A presence that cannot be determined is treated like an editor that is not running: the
    // usual question comes at once, with no warning. The No keeps both rounds from writing.
    for (EditorPresence quiet : {EditorPresence::NotRunning, EditorPresence::Unknown}) {
        editor = quiet;
        toolkit.messages.clear();
        toolkit.messageAnswers = {MsgResult::No};
        click("cmdColorToSakura");
        ASSERT_EQ(toolkit.messages.size(), 1);
        EXPECT_TRUE(toolkit.messages[0].text.contains(s(" に直接設定します。よろしいですか？")));
    }
}

TEST_F(FileCommandsTest, AFileNamedOnTheCommandLineOpensAsTheOpenCommandWould)
{
    window->openNamedColorFile(colFile);
    EXPECT_TRUE(toolkit.filesAsked.isEmpty()); // no dialog
    EXPECT_TRUE(toolkit.messages.isEmpty());
    EXPECT_EQ(window->colFile(), colFile);
    EXPECT_EQ(control<ItemLabel>("lblMOD")->text(), s("◇行番号(変更行)"));
    // Compared below with the state after the same file was chosen in the dialog, so the two ways
    // of opening cannot drift apart.
    const QStringList named = state();

    // The dialog then starts at that file, and choosing it again gives the same window.
    open(colFile);
    ASSERT_EQ(toolkit.filesAsked.size(), 1);
    EXPECT_EQ(toolkit.filesAsked[0].start, colFile);
    EXPECT_EQ(state(), named);
    EXPECT_TRUE(toolkit.messages.isEmpty());
}

TEST_F(FileCommandsTest,
       ADamagedMissingOrFolderPathNamedOnTheCommandLineIsReportedAndChangesNothing)
{
    QByteArray damaged = fixture("keys-any-order-sjis.col");
    damaged.replace("[SakuraColor]", "[SakuraColour]");
    const QString bad = dir.filePath(QStringLiteral("bad.col"));
    writeBytes(bad, damaged);
    const QString missing = dir.filePath(QStringLiteral("missing.col"));
    const QString folder = dir.filePath(QStringLiteral("folder.col"));
    ASSERT_TRUE(QDir().mkdir(folder));

    // Three different failures: a file that can be read but has no colours, a path with nothing
    // there, and a folder whose name looks like a colour file.
    for (const QString &path : {bad, missing, folder}) {
        SCOPED_TRACE(path.toStdString());
        toolkit.messages.clear();
        const QStringList before = state();
        window->openNamedColorFile(path);
        EXPECT_EQ(state(), before);
        ASSERT_EQ(toolkit.messages.size(), 1);
        const ScriptedToolkit::Message &m = toolkit.messages[0];
        EXPECT_EQ(m.title, s("Pigmara"));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_TRUE(m.text.contains(path)) << m.text.toStdString();
        // Only the damaged file gets as far as the check for the section, so only its message can
        // give that reason.
        if (path == bad) {
            EXPECT_TRUE(m.text.contains(
                s("色設定ファイルではありません（[SakuraColor] セクションがありません）")))
                << m.text.toStdString();
        }
        // The failed path is remembered for the dialog although nothing was loaded from it. The
        // cancel here leaves the window without a file for the next round.
        open(QString()); // the dialog starts there, as after a choice in it
        EXPECT_EQ(toolkit.filesAsked.last().start, path);
    }
    EXPECT_EQ(readBytes(bad), damaged);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(window->colFile(), QString());
}

// With no editor's file found and no Wine prefix to look in, 取得 starts in the home folder; the
// colour file dialog, where colour files may lie, where it always started.
TEST_F(FileCommandsTest, WithoutAWinePrefixTheSettingsDialogStartsAtHome)
{
    // Only the first start is affected by this. The settings dialog then falls back to the home
    // folder, while the colour dialog keeps its bare pattern.
    environment.windowsFolders = [] { return false; };
    openIni(QString());
    open(QString());
    openIni(iniFile);
    ASSERT_EQ(toolkit.filesAsked.size(), 3);
    EXPECT_EQ(toolkit.filesAsked[0].start,
              QDir::toNativeSeparators(QDir::homePath() + s("/*.ini")));
    EXPECT_EQ(toolkit.filesAsked[1].start, s("*.col"));
    EXPECT_EQ(toolkit.filesAsked[2].start, inPrefix("Program Files/sakura/*.ini"))
        << "after a cancel, as always";
    EXPECT_EQ(window->sakuraIni(), iniFile);
    openIni(QString());
    EXPECT_EQ(toolkit.filesAsked[3].start, iniFile) << "the user's last choice";
}

TEST_F(FileCommandsTest, BothDialogsStartBesideTheEditorsOneSakuraIniUntilTheUserChooses)
{
    // Replaces the callback from SetUp with one that also counts, to show when the window looks
    // for the editor's files.
    environment.editorSettings = [this] {
        ++looked;
        return found;
    };
    found = {iniFile};
    openIni(QString()); // cancelled
    open(QString());
    ASSERT_EQ(toolkit.filesAsked.size(), 2);
    EXPECT_EQ(toolkit.filesAsked[0].start, iniFile); // chosen for the user
    // The one settings file found serves both dialogs: its own dialog starts at the file itself,
    // the other at the colour pattern in the same folder.
    EXPECT_EQ(toolkit.filesAsked[1].start, QDir::toNativeSeparators(dir.path() + s("/*.col")));
    EXPECT_EQ(looked, 2); // when a dialog is opened, not before

    openIni(QString()); // after a cancel: again
    EXPECT_EQ(toolkit.filesAsked.last().start, iniFile);
    // A file the user really chose goes before the one found, which is still available through the
    // callback at this point.
    open(colFile);
    open(QString());
    EXPECT_EQ(toolkit.filesAsked.last().start, colFile); // the user's last choice stays
    EXPECT_EQ(window->colFile(), colFile);

    // None, or several to choose from: where the dialogs always started.
    for (const QStringList &several : {QStringList{}, QStringList{iniFile, colFile}}) {
        found = several;
        toolkit.filesAsked.clear();
        environment.editorSettings = [this] { return found; };
        // The old window remembers earlier choices and cancels. A new one has none, so its first
        // request shows the start for a first use and its second the one after a cancel.
        window = std::make_unique<frmMain>(toolkit, environment);
        openIni(QString());
        openIni(QString());
        ASSERT_EQ(toolkit.filesAsked.size(), 2);
        EXPECT_EQ(toolkit.filesAsked[0].start, s("*.ini"));
        EXPECT_EQ(toolkit.filesAsked[1].start, inPrefix("Program Files/sakura/*.ini"));
    }
}

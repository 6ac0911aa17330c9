// Drives Qt's own dialogs as a user would: each test waits for the modal dialog, fills it in
// and accepts or cancels it.
#include "qtapp.h"
#include "testtext.h"
#include "toolkit/qttoolkit.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace pigmara;

namespace
{

// Whether the dialog's file list shows the name; Qt lists the folder in the background.
bool lists(QFileDialog *dialog, const QString &name)
{
    const auto *list = dialog->findChild<QListView *>(s("listView"));
    if (!list || !list->model())
        return false;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        if (model->index(row, 0, list->rootIndex()).data().toString() == name)
            return true;
    }
    return false;
}

// Chooses a file as a user does: once the folder is listed, enters the name in the dialog's name
// field and presses Return. (Qt's own dialog ignores a selection set from outside while its name
// field has the focus, and whether it has depends on when the dialog's window was activated. The
// name is put in whole rather than typed key by key: typing opens the field's completer list,
// whose entry under the pointer can replace the text.)
void chooseAsAUser(QFileDialog *dialog, const QString &name)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return lists(dialog, name); }, 5000))
        << "the file dialog never listed " << name.toStdString();
    auto *edit = dialog->findChild<QLineEdit *>(s("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(QtToolkit, YesNoQuestionDefaultsToYesAndReportsTheAnswer)
{
    QtToolkit toolkit;
    for (const bool pressNo : {true, false}) {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::Warning;
        bool yesIsDefault = false;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            if (pressNo)
                box->button(QMessageBox::No)->click();
            else
                QTest::keyClick(box, Qt::Key_Return); // the default button
        });
        const MsgResult answer =
            toolkit.MsgBox(s("Pigmara"), s("上書きします。よろしいですか？"), MsgButtons::YesNo);
        EXPECT_EQ(answer, pressNo ? MsgResult::No : MsgResult::Yes);
        EXPECT_EQ(title, s("Pigmara"));
        EXPECT_EQ(text, s("上書きします。よろしいですか？"));
        EXPECT_EQ(icon, QMessageBox::NoIcon);
        EXPECT_TRUE(yesIsDefault);
    }
}

TEST(QtToolkit, AWarningWhoseYesMayCostSomethingDefaultsToNo)
{
    QtToolkit toolkit;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool noIsDefault = false;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        icon = box->icon();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return); // the default button
    });
    EXPECT_EQ(toolkit.MsgBox(s("Pigmara"), s("続けますか？"), MsgButtons::YesNoDefaultNo,
                             MsgIcon::Warning),
              MsgResult::No);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(noIsDefault);
}

TEST(QtToolkit, CriticalMessageHasOnlyOk)
{
    QtToolkit toolkit;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(toolkit.MsgBox(s("Pigmara"), s("失敗"), MsgButtons::Ok, MsgIcon::Critical),
              MsgResult::Ok);
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// The question before unwritten edits go: each of the three buttons gives its answer, Return is
// 保存 and Escape キャンセル.
TEST(QtToolkit, TheSaveQuestionAnswersEachOfItsThreeButtons)
{
    QtToolkit toolkit;
    const struct {
        std::function<void(QMessageBox *)> press;
        MsgResult answer;
    } cases[] = {
        {[](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, MsgResult::Save},
        {[](QMessageBox *box) { box->button(QMessageBox::Discard)->click(); }, MsgResult::Discard},
        {[](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, MsgResult::Cancel},
    };
    for (const auto &c : cases) {
        QMessageBox::StandardButtons buttons;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            buttons = box->standardButtons();
            c.press(box);
        });
        EXPECT_EQ(toolkit.MsgBox(s("Pigmara"), s("保存しますか？"), MsgButtons::SaveDiscardCancel),
                  c.answer);
        EXPECT_EQ(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    }
}

// The list dialog starts at its first entry; the arrows and Return choose another, a double
// click takes the one clicked, Escape and an empty list choose nothing.
TEST(QtToolkit, TheListDialogGivesThePositionOfTheEntryChosen)
{
    QtToolkit toolkit;
    const ListChoice choice{
        s("書き込みを元に戻す"),
        s("選んでください"),
        {s("2027/01/04 10:00:00  /a/sakura.ini"), s("2027/01/03 09:00:00  /b")},
        s("元に戻す")};
    QString title;
    QString button;
    int current = -1;
    whenModal<QDialog>([&](QDialog *dialog) {
        title = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>(s("lstChoice"));
        current = list->currentRow();
        button = dialog->findChild<QPushButton *>(s("cmdChoose"))->text();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    EXPECT_EQ(toolkit.chooseFromList(choice), std::optional<int>(1));
    EXPECT_EQ(title, choice.title);
    EXPECT_EQ(button, choice.acceptCaption);
    EXPECT_EQ(current, 0);

    whenModal<QDialog>([](QDialog *dialog) {
        QTest::keyClick(dialog->findChild<QListWidget *>(s("lstChoice")), Qt::Key_Escape);
    });
    EXPECT_EQ(toolkit.chooseFromList(choice), std::nullopt);

    whenModal<QDialog>([](QDialog *dialog) {
        dialog->findChild<QPushButton *>(s("cmdChoose"))->click(); // the first, as it starts
    });
    EXPECT_EQ(toolkit.chooseFromList(choice), std::optional<int>(0));

    EXPECT_EQ(toolkit.chooseFromList(ListChoice{}), std::nullopt) << "shows nothing";
}

TEST(QtToolkit, ColourDialogStartsWithTheColourAndAnswersNothingOnCancel)
{
    QtToolkit toolkit;
    QColor shown;
    QString title;
    whenModal<QColorDialog>([&](QColorDialog *dialog) {
        shown = dialog->currentColor();
        title = dialog->windowTitle();
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->reject();
    });
    EXPECT_EQ(toolkit.chooseColor(QColor(0x0c, 0x0b, 0x0a), s("コメントの文字色")), std::nullopt);
    EXPECT_EQ(shown, QColor(0x0c, 0x0b, 0x0a));
    EXPECT_EQ(title, s("コメントの文字色"));

    whenModal<QColorDialog>([&](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    EXPECT_EQ(toolkit.chooseColor(QColor(0x0c, 0x0b, 0x0a), s("背景色")), QColor(1, 2, 3));
}

TEST(QtToolkit, FileDialogOpensInTheFolderAndYieldsTheChosenPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = dir.filePath(s("配色.col"));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtToolkit toolkit;
    FileDialog settings{s("色設定ファイルを開く"), s("色設定ファイル(*.col)|*.col"), s("col"),
                        dir.path() + s("/*.col")};

    QString title, folder, filter;
    whenModal<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        filter = dialog->selectedNameFilter();
        chooseAsAUser(dialog, s("配色.col"));
    });
    const std::optional<QString> answer = toolkit.openFile(settings);
    EXPECT_EQ(answer, QDir::toNativeSeparators(chosen));
    EXPECT_EQ(title, s("色設定ファイルを開く"));
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(filter, s("色設定ファイル(*.col)"));

    // A dialog that starts at the chosen file selects it; a cancel answers nothing. The folders
    // of the recent files are its history, newest first, each once.
    settings.start = answer.value_or(QString());
    settings.recent = {s("/recent/b/x.col"), s("/recent/a/y.col"), s("/recent/b/z.col")};
    QString preselected;
    QStringList history;
    whenModal<QFileDialog>([&](QFileDialog *dialog) {
        preselected = dialog->selectedFiles().value(0);
        history = dialog->history();
        dialog->reject();
    });
    EXPECT_EQ(toolkit.openFile(settings), std::nullopt);
    EXPECT_EQ(QDir::toNativeSeparators(preselected), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(history.mid(0, 2), (QStringList{s("/recent/b"), s("/recent/a")})); // Qt adds its own
}

// Saving: a new name gets the default extension, and an existing file is chosen without Qt's own
// question (the window asks in its own words); a dialog left open would fail the test.
TEST(QtToolkit, SaveDialogTakesANewNameAndAnExistingOneWithoutAsking)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(s("古い配色.col"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QtToolkit toolkit;
    const FileDialog settings{s("名前を付けて保存"), s("色設定ファイル(*.col)|*.col"), s("col"),
                              dir.path() + s("/*.col")};
    for (const auto &[typed, expected] :
         {std::pair{s("新しい配色"), dir.filePath(s("新しい配色.col"))},
          std::pair{s("古い配色.col"), existing}}) {
        SCOPED_TRACE(typed.toStdString());
        QString title;
        bool saves = false;
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            saves = dialog->acceptMode() == QFileDialog::AcceptSave;
            ASSERT_TRUE(QTest::qWaitFor([&] { return lists(dialog, s("古い配色.col")); }, 5000));
            auto *edit = dialog->findChild<QLineEdit *>(s("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        EXPECT_EQ(toolkit.saveFile(settings), QDir::toNativeSeparators(expected));
        EXPECT_EQ(title, s("名前を付けて保存"));
        EXPECT_TRUE(saves);
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(s("新しい配色.col")))) << "the dialog writes nothing";
}

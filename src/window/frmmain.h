#pragma once

#include "model/failure.h"
#include "session/colorsession.h"
#include "toolkit/toolkit.h"
#include "window/filechoices.h"
#include "window/usertext.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QMenu;
class QDragEnterEvent;
class QDropEvent;
class QComboBox;
class QLabel;
class QPushButton;

namespace pigmara
{

class Announcer;
class CommandMenu;
class ItemLists;
class ItemPanel;
class PreviewWindow;
class WindowEnvironment;

// The program's one window: the list of the 35 colour items on the left (and beside it, when
// shown, the list of the 22 later items of today's editor), the editor panel "設定内容" and the
// file commands on the right. Its jobs are the commands: it lays them out, makes them
// (frmmainmenu.cpp), runs each (ask, call the session, show), asks before unwritten edits go,
// tells what happened, and keeps the title and the preview up to date. The colours and the
// commands on them are its session's; the labels are ItemLists', the dialogs' starts
// FileChoices', what it learns of the system its WindowEnvironment's; dialogs and message boxes
// go through the toolkit it is given.
class frmMain : public QWidget
{
    Q_OBJECT
public:
    // On this system (SystemEnvironment), or on the one given, which outlives the window.
    explicit frmMain(Toolkit &toolkit, QWidget *parent = nullptr);
    frmMain(Toolkit &toolkit, WindowEnvironment &environment, QWidget *parent = nullptr);
    ~frmMain() override;

    // Opens the colour file at path as 色設定ファイルを開く does once the file is chosen, with
    // the same checks and messages, and leaves path in its dialog as that command would: for a
    // file named on the command line.
    void openNamedColorFile(const QString &path);

    // The end of a successful colour-file load (see takeLoaded): for tables that were checked.
    void showLoadedColorFile(const QString &path, const ColorTable &table);

    // The end of a successful choice of the editor settings file: enables the type list and
    // the direct write, lists the names of the types (type n at position n) and selects the
    // first.
    void showTypeList(const QString &path, const QStringList &names);

    const ColorSession &session() const { return m_session; }
    const ColorTable &colorTable() const { return m_session.colors(); }
    // CurItem: the item in the panel, 0 until there are colours.
    ItemNumber curItem() const { return m_curItem; }
    // The colour file an overwrite writes, "" when the colours came from elsewhere or nowhere.
    QString colFile() const;
    const QString &sakuraIni() const { return m_session.settingsFile(); }

protected:
    void closeEvent(QCloseEvent *event) override; // asks first while edits are unwritten
    // A colour file, a sakura.ini or a theme dropped onto the window does what opening it
    // would (frmmaindrop.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    frmMain(Toolkit &toolkit, WindowEnvironment *given, QWidget *parent);
    void createControls();
    // The commands (frmmainmenu.cpp): every action with its text, shortcuts and handler, and the
    // buttons that show them; the context menu in its order; and, after every change of the
    // colours, the panel's item or the types listed, which of them can run.
    void createActions();
    void createCommandMenu();
    void enableCommands();
    void connectHandlers(); // what is no command: the item labels, the panel's edits
    void startUp();         // the form's Load: the icon and the help text

    // Editing (frmmain.cpp): store the panel, select an item, pick and unify a colour. A store
    // that changed the item's record says so unless told not to (tell); 統一 not clicked with
    // the mouse asks first.
    void storePanel(ColorSession::Store how, bool tell = true);
    void selectItem(int n);
    void pickColor(ColorSession::Field field);
    void unifyColor(ColorSession::Field field);
    // The panel's name: its item, and whether its settings differ from the item's record.
    void showPanelName();
    bool panelUnstored() const;
    // What a command did, said to a screen reader (see Announcer).
    void say(const QString &text);

    // The colour file (frmmaincolorfile.cpp): open, overwrite, save under a new name. The
    // writes say whether they wrote. 上書き asks first (askFirst), except when the question about
    // unwritten edits was answered 保存; a read-only colour file offers 名前を付けて保存.
    void openColorFile();
    // asked: the question about unwritten edits is behind us.
    void openColorFileAt(const QString &path, bool asked = false);
    bool overwriteColorFile(bool askFirst = true);
    bool saveColorFileAs();
    // Whether the colours came from a colour file this user cannot write.
    bool colorFileIsReadOnly() const;

    // The editor's sakura.ini (frmmainsettings.cpp): choose it, load a type's colours, write the
    // colours into the chosen type or into every type.
    void openSettingsFile();
    void openSettingsFileAt(const QString &path);
    void loadTypeColors();
    void writeIntoType();
    void writeIntoAllTypes();
    // 書き込みを元に戻す… (frmmainputback.cpp): a write into sakura.ini chosen from those kept,
    // taken back three-way; what stayed is told.
    void putBackWrite();
    // A colour theme of another editor (frmmaintheme.cpp): its colours, as colours no file
    // holds yet.
    void loadTheme();
    // asked: the question about unwritten edits is behind us.
    void loadThemeAt(const QString &path, bool asked);
    // What a file dropped is: by its name, sakura.ini (*.ini) and colour files (*.col); any
    // other is read as a theme.
    void openDroppedFile(const QString &path);
    // Undo or redo (frmmainhistory.cpp): the panel is stored first, so an edit not yet stored
    // is the change undone; then every label and the panel show the colours.
    void stepHistory(void (ColorSession::*step)());
    // After every command: the title names what is edited, marked while edits are unwritten,
    // and the commands that can run are enabled.
    void showEditState();
    QString editedName() const; // what the title names as edited, "" for nothing yet

    // Runs a write back into the colours' own place (place names it, for the question): when
    // items changed there too held it back, asks whether to write ours over them, showing both
    // settings of each (No the default), and writes again on Yes. The colours shown follow what
    // the write took from the file. When written, report is shown, with the items the file keeps
    // that are absent here. True when written; a failure is shown.
    bool writeBack(const QString &place,
                   const std::function<WriteResult(ColorSession::BothChanged)> &write,
                   const QString &report);
    // Before a write into sakura.ini: when the editor is running, warns that it will overwrite
    // the file at its exit and asks whether to go on (No the default). True to go on: also
    // when it is not running or that cannot be told.
    bool confirmNoRunningEditor();

    // The end of every load: the session takes the colours, every label is drawn, the panel
    // shows the last item and then item 1 is selected as a click would.
    void takeLoaded(LoadedColors loaded);
    void drawItemLabels(); // every item's label, and the preview
    // After the session's colours changed by other than the panel (undo, a write that took
    // another program's changes): every label, and the panel when its item changed.
    void showChangedColors(const ColorTable &before);
    // Shows or hides the list of the later items beside the first; the window grows by its
    // width and the panel and the commands move with it. Hiding it while a later item is
    // selected selects item 1 first.
    void showLaterItems(bool shown);
    // Shows item n in the panel and frames its label. Throws TypeError for a flag that is not a
    // whole number 0 or 1, leaving the panel and the frame unchanged.
    void showItemSetting(int n);
    // The one information box after a load, when there is something to tell: what the colours
    // lack (absent, "" when nothing), what was read other than written, a refused header.
    void tellLoadNotes(const QString &absent, const LoadedColors &loaded);
    QSet<QString> m_readingNoted; // the files (and types) whose reading notes were told
    // The preview (frmmainpreview.cpp): opened from the context menu, told of every change of
    // the colours shown or of the panel while it is open.
    void openPreview();
    void showInPreview();

    // Before a command drops the unwritten edits and then does what then says ("終了します"):
    // 保存 (the default) writes them as 上書き does, 破棄 lets them go, キャンセル ends the
    // command; true at once when there are none. False: the command ends and nothing changes
    // (also when the save did not write).
    bool settleUnwritten(const QString &then);
    // Edits no write has taken, the panel's settings not yet stored included.
    bool hasUnwrittenEdits() const;
    // Runs command; a failure it throws is shown in the critical message box, and false
    // returned. A file it found half-written and put back is told of first.
    template <class Command> bool attempt(Command &&command);
    // A message box with the program's title.
    MsgResult message(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None);
    void showFailure(const QString &description);
    void tellPutBackFiles();
    // Shows the file dialog of kind as m_fileChoices has it and tells it the answer. nullopt on
    // a cancel, or when the dialog could not be shown (reported).
    std::optional<QString> chooseFile(FileChoices::Kind kind);

    Toolkit &m_toolkit;
    std::unique_ptr<WindowEnvironment> m_ownEnvironment; // when none was given
    WindowEnvironment &m_environment;
    FileChoices m_fileChoices;
    ColorSession m_session;
    bool m_previewRestored = false; // the preview of the last run, once colours are shown
    // The context menu's list of the recent files of both kinds (frmmainrecent.cpp).
    void fillRecentMenu(QMenu *menu);
    // The preview as the last run left it, once; what it is now, when the window closes.
    void restorePreview();
    void keepPreviewState();
    ItemNumber m_curItem = 0;

    // The commands, in the context menu's order.
    struct Actions {
        QAction *open, *loadTheme, *overwrite, *saveAs;
        QAction *undo, *redo, *store, *pickFontColor, *pickBackColor, *unifyFontColor,
            *unifyBackColor;
        QAction *openSettings, *loadType, *writeType, *writeAllTypes, *putBack;
        QAction *preview, *showLaterItems, *close;
    } m_actions{};
    CommandMenu *m_commandMenu = nullptr;
    ItemLists *m_itemLists = nullptr;
    QList<QWidget *> m_rightSide; // the panel and the commands, right of the lists
    ItemPanel *m_panel = nullptr;
    Announcer *m_announcer = nullptr;
    QPointer<PreviewWindow> m_preview; // while it is open
    // The controls by what they are; their object names are the legacy ones (README).
    QPushButton *m_openButton = nullptr;         // cmdOpen
    QPushButton *m_overwriteButton = nullptr;    // cmdUpdate
    QLabel *m_helpText = nullptr;                // Label1
    QComboBox *m_typeList = nullptr;             // cboType
    QPushButton *m_openSettingsButton = nullptr; // cmdOpenIni
    QPushButton *m_writeTypeButton = nullptr;    // cmdColorToSakura
};

template <class Command> bool frmMain::attempt(Command &&command)
{
    try {
        command();
        tellPutBackFiles();
        return true;
    } catch (const Failure &failure) {
        tellPutBackFiles();
        showFailure(UserText::failure(failure));
    } catch (const std::exception &failure) {
        tellPutBackFiles();
        showFailure(QString::fromUtf8(failure.what()));
    }
    return false;
}

} // namespace pigmara

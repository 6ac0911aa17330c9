#pragma once

#include "editor/runningeditor.h"
#include "editor/settingsfinder.h"
#include "model/colortable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CommandMenu;
struct FileOpenDialog;
class ItemLabel;
class ItemLabelGroup;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Toolkit;

// The program's one window: the list of the 35 colour items on the left, the editor panel
// "設定内容" and the file commands on the right. It owns all of the program's state; dialogs
// and message boxes go through the toolkit it is given.
class frmMain : public QWidget
{
    Q_OBJECT
public:
    explicit frmMain(Toolkit &toolkit, QWidget *parent = nullptr);

    // Opens the colour file at path as 色設定ファイルを開く does once the file is chosen, with
    // the same checks and messages, and leaves path in its dialog as that command would: for a
    // file named on the command line.
    void openNamedColorFile(const QString &path);

    // The end of a successful colour-file load: remembers the file, enables the editing
    // controls, takes and draws every record, shows the last item in the panel and then selects
    // item 1 as a click on it would (so the panel is stored into item 35 first). Throws the
    // failure of a redraw (a colour text that is not hexadecimal), leaving the items before it
    // drawn; callers hand it only tables that were checked. An empty path: the colours came
    // from a type of sakura.ini, and no colour file is current.
    void showLoadedColorFile(const QString &path, const ColorTable &table);

    // The end of a successful choice of the editor settings file: remembers it, enables the
    // type list and the direct write, lists the names of the types the editor reads from it
    // (type n at position n) and selects the first.
    void showTypeList(const QString &path, const QStringList &names);

    // Redraws the label of item CurItem from its record (see drawItemLabel).
    void ShowItemLabel();
    // Shows item CurItem in the editor panel (see showItemSetting).
    void ShowItemSetting();

    // How a direct write learns whether the editor of strSakuraIni is running;
    // findRunningEditor unless a test says otherwise.
    void setEditorPresenceCheck(std::function<EditorPresence()> check)
    {
        m_editorPresence = std::move(check);
    }

    // How the file dialogs learn where the editor's sakura.ini files are; this system's unless a
    // test says otherwise. Asked only when a dialog is about to be shown.
    void setSettingsFinder(std::function<QStringList()> find) { m_findSettings = std::move(find); }

    const ColorTable &colorTable() const { return m_colorTable; }
    ItemNumber curItem() const { return CurItem; }
    const QString &colFile() const { return strColFile; }
    const QString &sakuraIni() const { return strSakuraIni; }

protected:
    void closeEvent(QCloseEvent *event) override; // asks first while edits are unwritten

private Q_SLOTS:
    // The file commands.
    void cmdOpen_Click();
    void cmdUpdate_Click();
    void cmdOpenIni_Click();
    void cmdColorToSakura_Click();

    // Store the panel into the selected item and redraw its label.
    void cmdSetColor_Click();
    void itemLabel_Click(int n);

    void cmdFontColor_Click();
    void cmdBackColor_Click();
    void cmdFontColorAll_Click();
    void cmdBackColorAll_Click();

    // The commands of the context menu that have no button.
    void mnuSaveAs_Click();
    void mnuLoadType_Click();
    void mnuColorToAllTypes_Click();

private:
    void createControls();
    void setUpDialogs();
    void connectHandlers();
    void createCommandMenu(); // the context menu and the shortcuts
    void Load();

    // Redraws the label of item n from its record. Throws RangeError for an n outside 1 to 35
    // before drawing anything, TypeError at the first colour text that is not hexadecimal (the
    // properties set before it stay set).
    void drawItemLabel(int n);
    // The open command after its dialog: loads and checks the whole file, asks about unwritten
    // edits, then shows it; a damaged file is reported and changes nothing.
    void openColorFile(const QString &path);
    // Shows item n in the editor panel and frames its label in the list. Throws RangeError
    // outside 1 to 35, and TypeError for a flag that is not a whole number 0 or 1; either way
    // the panel and the frame are left unchanged.
    void showItemSetting(int n);

    // Before a write into sakura.ini: when the editor is running, warns that it will overwrite
    // the file at its exit and asks whether to go on (No the default). True to go on: also
    // when it is not running or that cannot be told.
    bool confirmNoRunningEditor();
    // A file dialog that has no file of the user's choice yet (it holds its start pattern, or
    // nothing after a cancel) starts beside the editor's sakura.ini when exactly one is found:
    // the dialog for sakura.ini with it chosen, the colour file dialog in its folder.
    void startBesideEditorSettings(FileOpenDialog &dialog, const QString &pattern, bool chooseIni);

    // Stores the panel into the selected item and redraws its label. An item its file lacks
    // becomes present when the store changes it; the "設定内容反映" button adds it as shown.
    enum class PanelStore { AddsAbsentItem, KeepsUneditedAbsent };
    void storePanel(PanelStore how);
    // The information box after a load that says how many items the file lacks.
    void tellAbsentItems(int absent);

    void pickColor(QLineEdit *box);
    void unifyColor(QLineEdit *box, QString ColorRec::*field);
    // Inside a catch block: the critical message box with the caught failure's description.
    void showFailure();

    // Nothing lost by a slip. The colours as last loaded or written are remembered; an edit is
    // unwritten while the items, or the panel, differ from them.
    void markWritten();
    bool hasUnwrittenEdits() const;
    // Asks whether to discard the unwritten edits and then do what then says ("終了します");
    // true at once when there are none. False: the command ends and nothing changes.
    bool confirmDiscardUnwritten(const QString &then);

    Toolkit &m_toolkit;
    std::function<EditorPresence()> m_editorPresence = [this] {
        return findRunningEditor(strSakuraIni);
    };
    std::function<QStringList()> m_findSettings = [] {
        return SettingsFinder::findSakuraIni(SettingsFinder::systemFolders());
    };

    ColorTable m_colorTable;
    ColorTable m_writtenColors; // as last loaded or written
    ItemNumber CurItem = 0;
    QString strColFile;
    QString strSakuraIni;

    CommandMenu *m_commandMenu = nullptr;
    QList<ItemLabel *> m_itemLabels; // item n at n - 1
    ItemLabelGroup *m_itemGroup = nullptr;
    QPushButton *cmdOpen = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblName = nullptr;
    QCheckBox *chkDisp = nullptr;
    QCheckBox *chkHutoji = nullptr;
    QCheckBox *chkKasen = nullptr;
    QLabel *Label36 = nullptr;
    QLineEdit *txtFontColor = nullptr;
    QPushButton *cmdFontColor = nullptr;
    QPushButton *cmdFontColorAll = nullptr;
    QLabel *Label37 = nullptr;
    QLineEdit *txtBackColor = nullptr;
    QPushButton *cmdBackColor = nullptr;
    QPushButton *cmdBackColorAll = nullptr;
    QPushButton *cmdSetColor = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cboType = nullptr;
    QPushButton *cmdOpenIni = nullptr;
    QPushButton *cmdColorToSakura = nullptr;
};

#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace pigmara
{

// What a file dialog is for and where it starts. The window keeps where it starts between uses.
struct FileDialog {
    QString title;
    QString filter;          // "description|pattern", pairs joined with "|"
    QString defaultExt;      // added to a chosen name that has no extension
    QString start;           // a full path, a folder and a pattern, or a bare pattern ("*.col")
    QStringList recent = {}; // the files last used of this kind, newest first: in the dialog

    friend bool operator==(const FileDialog &, const FileDialog &) = default;
};

// YesNo has Yes as the default button; YesNoDefaultNo, for a question whose Yes may cost the
// user something, has No. SaveDiscardCancel is the desktop's question before unwritten edits
// would go: Save the default, Escape Cancel.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo, SaveDiscardCancel };
enum class MsgIcon { None, Information, Critical, Warning };
enum class MsgResult { Ok, Yes, No, Save, Discard, Cancel };

// A choice of one entry of a list, in a dialog of its own: what the list is (text, above it),
// its entries, the first one current, and the caption of the button that takes the choice.
struct ListChoice {
    QString title;
    QString text;
    QStringList entries;
    QString acceptCaption;

    friend bool operator==(const ListChoice &, const ListChoice &) = default;
};

// What the window needs of dialogs and message boxes, behind one small interface. Each call
// shows one dialog and returns its answer; the toolkit keeps nothing between calls.
class Toolkit
{
public:
    virtual ~Toolkit() = default;

    // The chosen full path, or nullopt when the user cancelled.
    std::optional<QString> openFile(const FileDialog &dialog) { return askOpenFile(dialog); }
    // The same for a file to save: a name that does not exist yet may be chosen, and choosing
    // one that exists is not asked about here (the caller asks).
    std::optional<QString> saveFile(const FileDialog &dialog) { return askSaveFile(dialog); }
    // The chosen colour, starting at start, or nullopt when the user cancelled. The dialog's
    // title says what the colour is for ("コメントの文字色"), which a screen reader says first.
    std::optional<QColor> chooseColor(const QColor &start, const QString &title)
    {
        return askColor(start, title);
    }
    // A message box; the default button is the one buttons names.
    MsgResult MsgBox(const QString &title, const QString &text,
                     MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None)
    {
        return showMessage(title, text, buttons, icon);
    }
    // The position of the entry chosen, or nullopt when the user cancelled (or the list is
    // empty).
    std::optional<int> chooseFromList(const ListChoice &choice) { return askChoice(choice); }

protected:
    virtual std::optional<QString> askOpenFile(const FileDialog &dialog) = 0;
    virtual std::optional<QString> askSaveFile(const FileDialog &dialog) = 0;
    virtual std::optional<QColor> askColor(const QColor &start, const QString &title) = 0;
    virtual MsgResult showMessage(const QString &title, const QString &text, MsgButtons buttons,
                                  MsgIcon icon) = 0;
    virtual std::optional<int> askChoice(const ListChoice &choice) = 0;
};

} // namespace pigmara

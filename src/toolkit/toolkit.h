#pragma once

#include <QString>
#include <QtGlobal>

#include <exception>
#include <optional>

// A file dialog's settings, for opening a file or for saving one. The dialog object keeps them,
// FileName included, between uses.
struct FileOpenDialog {
    QString DefaultExt; // added to a chosen name that has no extension
    QString DialogTitle;
    QString Filter;   // "description|pattern", pairs joined with "|"
    QString FileName; // the start name; afterwards the chosen full path, "" on cancel
};

// The colour dialog's settings. Color is a 0x00BBGGRR value, red in the lowest byte.
struct ColorDialog {
    static constexpr int RgbInit = 1; // Flags bit: start with Color
    int Flags = 0;
    quint32 Color = 0;
};

// YesNo has Yes as the default button; YesNoDefaultNo, for a question whose Yes may cost the
// user something, has No.
enum class MsgButtons { Ok, YesNo, YesNoDefaultNo };
enum class MsgIcon { None, Information, Critical, Warning };
enum class MsgResult { Ok, Yes, No };

// What the window needs of dialogs and message boxes, behind one small interface.
// The window owns no dialog itself: it sets up these objects and asks for them to be shown.
class Toolkit
{
public:
    virtual ~Toolkit() = default;

    FileOpenDialog cdOpen;
    FileOpenDialog cdIniOpen;
    FileOpenDialog cdSave;
    ColorDialog cdColor;

    // Afterwards dialog.FileName is the chosen full path, or "" when the user cancelled.
    void ShowOpen(FileOpenDialog &dialog);
    // The same for a file to save: a name that does not exist yet may be chosen, and choosing
    // one that exists is not asked about here (the caller asks).
    void ShowSave(FileOpenDialog &dialog);
    // Afterwards dialog.Color is the chosen colour, or the starting colour on a cancel.
    void ShowColor(ColorDialog &dialog);
    // A message box titled "Pigmara"; the default button is the one buttons names.
    MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok,
                     MsgIcon icon = MsgIcon::None);

    // The text describing a caught failure: a Failure's message, another exception's what()
    // read as UTF-8, or a general Japanese sentence for anything else.
    static QString describeFailure(std::exception_ptr failure = std::current_exception());

protected:
    // The chosen full path, or "" on a cancel.
    virtual QString chooseFile(const FileOpenDialog &dialog) = 0;
    virtual QString chooseSaveFile(const FileOpenDialog &dialog) = 0;
    // The chosen 0x00BBGGRR colour, or nullopt on a cancel.
    virtual std::optional<quint32> chooseColor(const ColorDialog &dialog) = 0;
    virtual MsgResult showMessage(const QString &title, const QString &text, MsgButtons buttons,
                                  MsgIcon icon) = 0;
};

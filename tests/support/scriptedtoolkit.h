#pragma once

#include "toolkit/toolkit.h"

#include <QList>
#include <QString>

#include <optional>

// A toolkit for tests: it answers every dialog from a script, as a user would, and records what
// it was asked. A dialog with no answer left is cancelled; a message box with no answer left is
// answered with its default button (OK, or Yes or No as its buttons say).
class ScriptedToolkit : public Toolkit
{
public:
    struct Message {
        QString title;
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
    };

    QList<QString> fileAnswers;                 // a full path each; "" cancels
    QList<std::optional<quint32>> colorAnswers; // a 0x00BBGGRR colour each; nullopt cancels
    QList<MsgResult> messageAnswers;
    bool failToShow = false; // file and colour dialogs throw instead of showing

    QList<FileOpenDialog> filesAsked; // each file dialog's settings when it was shown
    QList<FileOpenDialog> savesAsked; // the same of each save dialog; both take fileAnswers
    QList<ColorDialog> colorsAsked;
    QList<Message> messages;

protected:
    QString chooseFile(const FileOpenDialog &dialog) override;
    QString chooseSaveFile(const FileOpenDialog &dialog) override;
    std::optional<quint32> chooseColor(const ColorDialog &dialog) override;
    MsgResult showMessage(const QString &title, const QString &text, MsgButtons buttons,
                          MsgIcon icon) override;
};

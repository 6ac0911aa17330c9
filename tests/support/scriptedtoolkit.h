#pragma once

#include "toolkit/toolkit.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace pigmara
{

// A toolkit for tests: it answers every dialog from a script, as a user would, and records what
// it was asked. A dialog with no answer left is cancelled; a message box with no answer left is
// answered with its default button (OK, or Yes or No as its buttons say; of the three,
// キャンセル), and a list with no answer left is cancelled.
class ScriptedToolkit : public Toolkit
{
public:
    struct Message {
        QString title;
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
    };

    QList<QString> fileAnswers;                // a full path each; "" cancels
    QList<std::optional<QColor>> colorAnswers; // nullopt cancels
    QList<MsgResult> messageAnswers;
    QList<std::optional<int>> choiceAnswers; // the entry chosen from a list; nullopt cancels
    bool failToShow = false;                 // file and colour dialogs throw instead of showing

    QList<FileDialog> filesAsked; // each file dialog as it was shown
    QList<FileDialog> savesAsked; // the same of each save dialog; both take fileAnswers
    QList<QColor> colorsAsked;    // the colour each colour dialog started with
    QList<QString> colorTitles;   // the title of each colour dialog
    QList<Message> messages;
    QList<ListChoice> choicesAsked; // each list dialog as it was shown

protected:
    std::optional<QString> askOpenFile(const FileDialog &dialog) override;
    std::optional<QString> askSaveFile(const FileDialog &dialog) override;
    std::optional<QColor> askColor(const QColor &start, const QString &title) override;
    MsgResult showMessage(const QString &title, const QString &text, MsgButtons buttons,
                          MsgIcon icon) override;
    std::optional<int> askChoice(const ListChoice &choice) override;

private:
    std::optional<QString> nextFile();
};

} // namespace pigmara

/*
 * Plays the user for code that opens dialogs: each call records its request and then takes the
 * front answer of its list, so a test fills the answers before running that code and reads the
 * records afterwards. Open and save dialogs share fileAnswers and use it up in the order they are
 * asked. With failToShow set, every dialog but the message box throws before anything is recorded
 * or any answer is taken.
 */
#include "scriptedtoolkit.h"

#include "model/failure.h"

namespace pigmara
{

namespace
{

void failIfAsked(bool fail)
{
    if (fail)
        throw Failure(FailureReason::of(FailureReason::Code::Unknown)); // as a dialog that fails
}

} // namespace

std::optional<QString> ScriptedToolkit::nextFile()
{
    // An empty answer is used up like any other, so it cancels just this one dialog.
    const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    if (answer.isEmpty())
        return std::nullopt;
    return answer;
}

std::optional<QString> ScriptedToolkit::askOpenFile(const FileDialog &dialog)
{
    failIfAsked(failToShow);
    filesAsked.append(dialog);
    return nextFile();
}

std::optional<QString> ScriptedToolkit::askSaveFile(const FileDialog &dialog)
{
    failIfAsked(failToShow);
    savesAsked.append(dialog);
    return nextFile();
}

std::optional<QColor> ScriptedToolkit::askColor(const QColor &start, const QString &title)
{
    failIfAsked(failToShow);
    colorsAsked.append(start);
    colorTitles.append(title);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.takeFirst();
}

MsgResult ScriptedToolkit::showMessage(const QString &title, const QString &text,
                                       MsgButtons buttons, MsgIcon icon)
{
    messages.append(Message{title, text, buttons, icon});
    // With one scripted No, a first YesNo box returns No and a second falls through to Yes.
    if (!messageAnswers.isEmpty())
        return messageAnswers.takeFirst();
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        return MsgResult::Yes;
    case MsgButtons::YesNoDefaultNo:
        return MsgResult::No;
    case MsgButtons::SaveDiscardCancel:
        return MsgResult::Cancel; // not the box's own default: no test writes unasked
    }
    return MsgResult::Ok;
}

std::optional<int> ScriptedToolkit::askChoice(const ListChoice &choice)
{
    failIfAsked(failToShow);
    choicesAsked.append(choice);
    return choiceAnswers.isEmpty() ? std::nullopt : choiceAnswers.takeFirst();
}

} // namespace pigmara

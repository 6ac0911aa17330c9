#include "scriptedtoolkit.h"

#include "model/failure.h"

QString ScriptedToolkit::chooseFile(const FileOpenDialog &dialog)
{
    if (failToShow)
        throw Failure(QStringLiteral("ダイアログを表示できませんでした。"));
    filesAsked.append(dialog);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedToolkit::chooseSaveFile(const FileOpenDialog &dialog)
{
    if (failToShow)
        throw Failure(QStringLiteral("ダイアログを表示できませんでした。"));
    savesAsked.append(dialog);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

std::optional<quint32> ScriptedToolkit::chooseColor(const ColorDialog &dialog)
{
    if (failToShow)
        throw Failure(QStringLiteral("ダイアログを表示できませんでした。"));
    colorsAsked.append(dialog);
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.takeFirst();
}

MsgResult ScriptedToolkit::showMessage(const QString &title, const QString &text,
                                       MsgButtons buttons, MsgIcon icon)
{
    messages.append(Message{title, text, buttons, icon});
    if (!messageAnswers.isEmpty())
        return messageAnswers.takeFirst();
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
        return MsgResult::Yes;
    case MsgButtons::YesNoDefaultNo:
        return MsgResult::No;
    }
    return MsgResult::Ok;
}

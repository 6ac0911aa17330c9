#pragma once

#include "toolkit/toolkit.h"

// A toolkit that answers as a user would, without showing anything: the file dialog picks the
// given file, the colour dialog is cancelled, every question is answered Yes.
class BenchToolkit : public Toolkit
{
public:
    QString fileToChoose;

protected:
    QString chooseFile(const FileOpenDialog &) override { return fileToChoose; }
    QString chooseSaveFile(const FileOpenDialog &) override { return fileToChoose; }
    std::optional<quint32> chooseColor(const ColorDialog &) override { return std::nullopt; }
    MsgResult showMessage(const QString &, const QString &, MsgButtons buttons, MsgIcon) override
    {
        return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
};

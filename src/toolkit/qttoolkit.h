#pragma once

#include "toolkit/toolkit.h"

#include <QPointer>
#include <QWidget>

// The toolkit on Qt's own dialogs: QFileDialog, QColorDialog and QMessageBox, each modal over
// the parent widget.
class QtToolkit : public Toolkit
{
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }

protected:
    QString chooseFile(const FileOpenDialog &dialog) override;
    QString chooseSaveFile(const FileOpenDialog &dialog) override;
    std::optional<quint32> chooseColor(const ColorDialog &dialog) override;
    MsgResult showMessage(const QString &title, const QString &text, MsgButtons buttons,
                          MsgIcon icon) override;

private:
    QString runFileDialog(const FileOpenDialog &settings, bool save);

    QPointer<QWidget> m_parent;
};

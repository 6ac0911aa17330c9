#pragma once

#include "toolkit/toolkit.h"

#include <QPointer>
#include <QWidget>

namespace pigmara
{

// The toolkit on Qt's own dialogs: QFileDialog, QColorDialog and QMessageBox (and a list dialog of
// its own), each modal over the parent widget.
class QtToolkit : public Toolkit
{
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }

protected:
    std::optional<QString> askOpenFile(const FileDialog &dialog) override;
    std::optional<QString> askSaveFile(const FileDialog &dialog) override;
    std::optional<QColor> askColor(const QColor &start, const QString &title) override;
    MsgResult showMessage(const QString &title, const QString &text, MsgButtons buttons,
                          MsgIcon icon) override;
    std::optional<int> askChoice(const ListChoice &choice) override;

private:
    std::optional<QString> runFileDialog(const FileDialog &settings, bool save);

    QPointer<QWidget> m_parent;
};

} // namespace pigmara

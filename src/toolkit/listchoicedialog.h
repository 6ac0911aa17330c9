#pragma once

#include "toolkit/toolkit.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace pigmara
{

// The dialog of Toolkit::chooseFromList: the text, the list under it with its first entry
// current, and the button that takes the current entry beside Cancel. A double click or Return
// on an entry takes it; Escape cancels.
class ListChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ListChoiceDialog(const ListChoice &choice, QWidget *parent = nullptr);

    // The entry current now, -1 for none.
    int currentEntry() const;

private:
    QListWidget *m_list = nullptr;
    QPushButton *m_accept = nullptr;
};

} // namespace pigmara

/*
 * Builds a modal list dialog from a ListChoice and reports the row that is current. The accept
 * button and activating an entry both end in accept(), Cancel in reject(); the caller runs exec()
 * first and asks for currentEntry() only after acceptance.
 */
#include "toolkit/listchoicedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace pigmara
{

ListChoiceDialog::ListChoiceDialog(const ListChoice &choice, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListChoiceDialog"));
    setWindowTitle(choice.title);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(choice.text, this);
    // Plain text keeps a "<" or "&" in the caller's text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstChoice"));
    m_list->addItems(choice.entries);
    m_list->setAccessibleName(choice.text);
    label->setBuddy(m_list);
    // Long paths stay whole on one line; the list scrolls sideways rather than cutting them.
    m_list->setTextElideMode(Qt::ElideNone);
    // The widest entry plus 40 pixels sets the width, up to 900: a 500 pixel entry gives 540, a
    // 1000 pixel one gives 900 and scrolls.
    m_list->setMinimumWidth(qMin(m_list->sizeHintForColumn(0) + 40, 900));
    if (!choice.entries.isEmpty())
        m_list->setCurrentRow(0);
    layout->addWidget(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_accept = buttons->addButton(choice.acceptCaption, QDialogButtonBox::AcceptRole);
    m_accept->setObjectName(QStringLiteral("cmdChoose"));
    m_accept->setDefault(true);
    // With no entries there is no row to take, so only Cancel is left.
    m_accept->setEnabled(!choice.entries.isEmpty());
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    // The arrow keys move through the entries at once, without a Tab to the list first.
    m_list->setFocus();
}

int ListChoiceDialog::currentEntry() const
{
    return m_list->currentRow();
}

} // namespace pigmara

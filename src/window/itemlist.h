#pragma once

#include "window/itemlabel.h"

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace pigmara
{

// One list of item labels as assistive tools see it: a list named name around labels that lie
// in window itself. It draws nothing and takes no input; the labels keep their own places.
class ItemList : public QObject
{
    Q_OBJECT
public:
    ItemList(const QString &name, const QList<ItemLabel *> &labels, QWidget *window);

    QString name() const { return m_name; }
    const QList<ItemLabel *> &labels() const { return m_labels; }

    // The list of window that holds label, or nullptr.
    static ItemList *of(ItemLabel *label);

private:
    QString m_name;
    QList<ItemLabel *> m_labels;
};

} // namespace pigmara

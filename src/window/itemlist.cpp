/*
 * Ties labels to a named list and finds that list again among the children of a label's parent.
 */
#include "window/itemlist.h"

#include <QWidget>

namespace pigmara
{

ItemList::ItemList(const QString &name, const QList<ItemLabel *> &labels, QWidget *window)
    : QObject(window), m_name(name), m_labels(labels)
{
}

ItemList *ItemList::of(ItemLabel *label)
{
    if (!label || !label->parent())
        return nullptr;
    for (QObject *child : label->parent()->children()) {
        // Null for children of other types, such as the labels.
        auto *list = qobject_cast<ItemList *>(child);
        if (list && list->m_labels.contains(label))
            return list;
    }
    return nullptr;
}

} // namespace pigmara

#pragma once

#include "window/itemlabel.h"

#include <QList>
#include <QObject>

namespace pigmara
{

// The item labels of the lists as one stop of the window's Tab order. One label at a time takes
// the Tab focus, the one last reached (at first the first); the arrow keys, Home, End, PageUp
// and PageDown move the focus through the labels in play, in item order, from one list into the
// next. It also keeps the frame on the selected item.
class ItemLabelGroup : public QObject
{
    Q_OBJECT
public:
    // A PageUp or PageDown moves this many items: the whole list is always in view, so a page
    // as tall as the list would do what Home and End do.
    static constexpr int PageItems = 10;

    // labels: item n at n - 1.
    ItemLabelGroup(const QList<ItemLabel *> &labels, QObject *parent);

    // Frames item n as the selected one and unframes the others; 0 frames none.
    void select(int n);
    // The labels of items 1 to count are in play (the others are hidden); the Tab stop moves to
    // item 1 when it was beyond them.
    void setCount(int count);
    // The item whose label Tab reaches in the list.
    int tabStop() const { return m_tabStop; }

    // Where a move from item n ends, within 1 to the number of labels in play.
    int target(int n, ItemLabel::Move move) const;

private:
    void makeTabStop(int n);

    QList<ItemLabel *> m_labels;
    int m_count = 0;
    int m_tabStop = 1;
};

} // namespace pigmara

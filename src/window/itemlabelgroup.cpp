/*
 * Keeps one label at a time reachable by Tab and moves the focus between labels by keyboard. A
 * label's move signal is turned into a target item, which is given the focus; the focus signal
 * that follows makes that item the Tab stop. Item numbers start at 1, list indexes at 0.
 */
#include "window/itemlabelgroup.h"

#include <algorithm>

namespace pigmara
{

ItemLabelGroup::ItemLabelGroup(const QList<ItemLabel *> &labels, QObject *parent)
    : QObject(parent), m_labels(labels), m_count(int(labels.size()))
{
    for (int n = 1; n <= int(m_labels.size()); ++n) {
        ItemLabel *label = m_labels[n - 1];
        // A click still gives the focus; only Tab passes over all but one.
        label->setFocusPolicy(n == m_tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        connect(label, &ItemLabel::focusEntered, this, [this, n] { makeTabStop(n); });
        // The target is worked out at each key press, so a later setCount is respected.
        connect(label, &ItemLabel::moveRequested, this, [this, n](ItemLabel::Move move) {
            m_labels[target(n, move) - 1]->setFocus(Qt::OtherFocusReason);
        });
    }
}

int ItemLabelGroup::target(int n, ItemLabel::Move move) const
{
    const int last = m_count;
    switch (move) {
    case ItemLabel::Move::Previous:
        return std::max(n - 1, 1);
    case ItemLabel::Move::Next:
        return std::min(n + 1, last);
    case ItemLabel::Move::PageUp:
        // From item 7, 7 - 10 is -3, so the move ends at item 1.
        return std::max(n - PageItems, 1);
    case ItemLabel::Move::PageDown:
        return std::min(n + PageItems, last);
    case ItemLabel::Move::First:
        return 1;
    case ItemLabel::Move::Last:
        return last;
    }
    return n;
}

void ItemLabelGroup::select(int n)
{
    for (int i = 1; i <= int(m_labels.size()); ++i)
        m_labels[i - 1]->setSelected(i == n);
    // Tab into the list reaches the selected item, unless the focus is in the list already.
    const bool focusInList = std::any_of(m_labels.cbegin(), m_labels.cend(),
                                         [](const ItemLabel *l) { return l->hasFocus(); });
    // 0 or an item out of play leaves the Tab stop where it was.
    if (n >= 1 && n <= m_count && !focusInList)
        makeTabStop(n);
}

void ItemLabelGroup::setCount(int count)
{
    m_count = std::clamp(count, 1, int(m_labels.size()));
    // A Tab stop left on a hidden label would give Tab no way into the list.
    if (m_tabStop > m_count)
        makeTabStop(1);
}

void ItemLabelGroup::makeTabStop(int n)
{
    if (n == m_tabStop)
        return;
    m_labels[m_tabStop - 1]->setFocusPolicy(Qt::ClickFocus);
    m_labels[n - 1]->setFocusPolicy(Qt::StrongFocus);
    m_tabStop = n;
}

} // namespace pigmara

#pragma once

#include "model/colortable.h"

#include <QList>
#include <QObject>

class QWidget;

namespace pigmara
{

class ItemLabel;
class ItemLabelGroup;

// The window's two lists of item labels: the 35 items of the editor's first line and, beside
// them when shown, the 22 later items of today's editor. It makes the labels in the window
// (where they are the window's own controls: the first stop of its Tab order, each list one
// list to assistive tools), draws each as the editor shows the item, frames the selected one
// and tells which was clicked. The window lays itself out around the width the lists take.
class ItemLists : public QObject
{
    Q_OBJECT
public:
    explicit ItemLists(QWidget *window);

    ItemLabel *label(int n) const { return m_labels[n - 1]; }

    // Draws item n's label from colors as the editor shows the item, legible whatever the
    // colours. A colour text that is not a colour stops the drawing there.
    void draw(const ColorTable &colors, int n);
    void drawAll(const ColorTable &colors);
    // Frames item n as the selected one (0: none); Tab into the lists reaches it.
    void select(int n);

    // Shows or hides the later items' list; hidden at start.
    void setLaterShown(bool shown);
    bool laterShown() const { return m_laterShown; }
    // How much wider than the first list's the window is for the lists: the later list's
    // width while it is shown, else 0.
    int addedWidth() const;

Q_SIGNALS:
    void clicked(int n); // item n's label, with the mouse or the keyboard

private:
    QList<ItemLabel *> m_labels; // item n at n - 1
    ItemLabelGroup *m_group = nullptr;
    bool m_laterShown = false;
};

} // namespace pigmara

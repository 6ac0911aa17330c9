#include "window/itemlists.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "model/editorview.h"
#include "window/bgrcolor.h"
#include "window/itemlabel.h"
#include "window/itemlabelgroup.h"
#include "window/itemlist.h"
#include "window/legibility.h"
#include "window/twips.h"
#include "window/usertext.h"

#include <QWidget>

namespace pigmara
{

namespace
{

// The width the later items' list adds to the window, in twips.
constexpr int LaterListWidth = 4200;

// Whether a colour text is a colour (a label is drawn only as far as one that is not, as the
// store that put it there reported).
bool drawable(const QString &text)
{
    try {
        ColorText::colorValue(text);
        return true;
    } catch (const TypeError &) {
        return false;
    }
}

} // namespace

ItemLists::ItemLists(QWidget *window) : QObject(window)
{
    // The later items' list stands where the panel starts, hidden until it is shown.
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        auto *label = new ItemLabel(window);
        label->setObjectName(ColorItems::labelName(n));
        label->setItemName(UserText::itemName(n));
        const bool later = ColorItems::isLater(n);
        const int row = later ? n - ColorItems::Count - 1 : n - 1;
        label->setGeometry(px(later ? 4320 : 120), px(120 + 240 * row), px(4095), px(255));
        label->setCaption(UserText::itemName(n));
        label->setVisible(!later);
        connect(label, &ItemLabel::clicked, this, [this, n] { Q_EMIT clicked(n); });
        m_labels.append(label);
    }
    m_group = new ItemLabelGroup(m_labels, this);
    m_group->setCount(ColorItems::Count);
    // Beside the labels in the window, where assistive tools look for a label's list.
    new ItemList(UserText::itemListName(), m_labels.mid(0, ColorItems::Count), window);
    new ItemList(UserText::laterItemListName(), m_labels.mid(ColorItems::Count), window);
}

void ItemLists::draw(const ColorTable &colors, int n)
{
    const ColorRec &held = colors(n);
    const ColorRec r = EditorView::shown(colors, n);
    ItemLabel *label = m_labels[n - 1];
    label->setAbsent(!colors.isPresent(n));
    const bool on = EditorValue::isOn(r.Disp);
    label->setBold(EditorValue::isOn(r.Hutoji));
    label->setUnderline(EditorValue::isOn(r.Kasen));
    if (!drawable(held.BackColor))
        return;
    label->setBackColor(colorOfText(r.BackColor));
    if (!drawable(held.FontColor))
        return;
    label->setForeColor(colorOfText(r.FontColor));
    label->setCaption(UserText::itemCaption(on, UserText::itemName(n)));
    label->setOn(on);
    // Drawn as the editor draws it (選択範囲 laid over the text), legible whatever the colours.
    if (const std::optional<Legibility::Drawn> drawn = Legibility::drawn(colors, n)) {
        label->setBackColor(drawn->back);
        label->setForeColor(drawn->text);
        label->setHalo(Legibility::contrast(drawn->text, drawn->back) < Legibility::HaloBelow);
    }
    label->setLowContrast(Legibility::lowContrast(colors, n));
}

void ItemLists::drawAll(const ColorTable &colors)
{
    for (int n = 1; n <= ColorItems::AllCount; ++n)
        draw(colors, n);
}

void ItemLists::select(int n)
{
    m_group->select(n);
}

void ItemLists::setLaterShown(bool shown)
{
    if (shown == m_laterShown)
        return;
    m_laterShown = shown;
    for (int n = ColorItems::Count + 1; n <= ColorItems::AllCount; ++n)
        m_labels[n - 1]->setVisible(shown);
    m_group->setCount(shown ? ColorItems::AllCount : ColorItems::Count);
}

int ItemLists::addedWidth() const
{
    return m_laterShown ? px(LaterListWidth) : 0;
}

} // namespace pigmara

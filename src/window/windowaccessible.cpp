#include "window/windowaccessible.h"

#include "window/itemlist.h"
#include "window/linereader.h"

#include <QAccessible>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

namespace pigmara
{

namespace
{

AnnouncementListener announcementListener = nullptr;

// The window: a frame (its name is its title, as for every window), whose children are its
// controls with the item labels of each list replaced by that list, where its first label was.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    // Count, index and lookup each rebuild the list through children(), so they follow controls
    // that come or go; an index held across such a change may mean another child.
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override { return children().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Compares pointers, which works because Qt keeps one interface per object and hands it
        // out again. A label gathered in a list gives -1: it is a child of that list, not of the
        // window.
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        QList<QAccessibleInterface *> found;
        QList<ItemList *> placed;
        for (QObject *object : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(object);
            // What Qt leaves out of a widget's children: windows of their own, menus, frames
            // drawn around the focus.
            if (!w || w->isWindow() || qobject_cast<QMenu *>(w) || qobject_cast<QFocusFrame *>(w))
                continue;
            if (auto *label = qobject_cast<ItemLabel *>(w)) {
                if (ItemList *list = ItemList::of(label)) {
                    // The first label met puts its list here and the later ones are skipped: label
                    // 1 of A, button, label 2 of A become list A, button. A label without a list
                    // is added below like an ordinary control.
                    if (!placed.contains(list)) {
                        placed.append(list);
                        found.append(QAccessible::queryAccessibleInterface(list));
                    }
                    continue;
                }
            }
            found.append(QAccessible::queryAccessibleInterface(w));
        }
        // An object without an interface yields null; dropping those keeps childCount() equal to
        // the number of children child() can return.
        found.removeAll(nullptr);
        return found;
    }
};

// A list of item labels: its name, its items, where they are on the screen. Hidden while all of
// its labels are.
class ItemListAccessible : public QAccessibleObject
{
public:
    explicit ItemListAccessible(ItemList *list) : QAccessibleObject(list) {}

    QAccessibleInterface *parent() const override
    {
        // The way up has to match the way down: the list's QObject parent must be the window whose
        // children() names this list.
        return QAccessible::queryAccessibleInterface(list()->parent());
    }
    int childCount() const override { return int(list()->labels().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<ItemLabel *> &labels = list()->labels();
        if (index < 0 || index >= int(labels.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(labels[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(list()->labels().indexOf(qobject_cast<ItemLabel *>(child->object())));
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? list()->name() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QList<ItemLabel *> &labels = list()->labels();
        // isHidden() asks whether the label itself was hidden, so labels of a window not yet shown
        // do not count. With no labels, all_of is true and the list is invisible.
        state.invisible = std::all_of(labels.cbegin(), labels.cend(),
                                      [](const ItemLabel *l) { return l->isHidden(); });
        return state;
    }
    QRect rect() const override
    {
        // Starts as a null rectangle, which a union ignores, so the result is the bounding box of
        // the unhidden labels in screen coordinates; it stays null when there are none.
        QRect r;
        for (const ItemLabel *label : list()->labels()) {
            if (!label->isHidden())
                r |= QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
        }
        return r;
    }

private:
    ItemList *list() const { return static_cast<ItemList *>(object()); }
};

// The type list keeps the name of its caption タイプ whatever it shows, its value the type chosen;
// Qt's own list boxes on X11 and Wayland are named after their value. Its one child is the
// list that opens.
class TypeListAccessible : public QAccessibleWidget
{
public:
    explicit TypeListAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{QAccessibleActionInterface::showMenuAction(),
                           QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (action != QAccessibleActionInterface::showMenuAction() &&
            action != QAccessibleActionInterface::pressAction())
            return;
        // Both actions toggle the list, judged by the same visibility that state() reports as
        // expanded.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("pigmara::frmMain") && object && object->isWidgetType())
        return new WindowAccessible(static_cast<QWidget *>(object));
    // The preview is a frame too; its sample and the help text are read as lines (LineReader).
    if (className == QLatin1String("pigmara::PreviewWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    // What a command did, said as it appears.
    if (className == QLatin1String("pigmara::Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String("QComboBox") && object &&
        object->objectName() == QLatin1String("cboType"))
        return new TypeListAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String(ItemList::staticMetaObject.className()) && object)
        return new ItemListAccessible(static_cast<ItemList *>(object));
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        LineReader::installAccessibility();
        QAccessible::installFactory(windowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameFromCaption(QAbstractButton *button)
{
    // "色設定ファイルを開く(&O)" is said 色設定ファイルを開く: its access key is told apart.
    static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)|&(?=.)"));
    // Taken from the caption as it is now: a later setText() does not update the name, so call
    // this again after one. "&Open" becomes "Open".
    button->setAccessibleName(button->text().remove(accessKey));
}

void announce(QAccessibleEvent *event)
{
    // The listener sees the event before Qt does. The event stays the caller's: it is neither kept
    // nor deleted here.
    if (announcementListener)
        announcementListener(event);
    QAccessible::updateAccessibility(event);
}

void setAnnouncementListener(AnnouncementListener listener)
{
    announcementListener = listener;
}

} // namespace pigmara

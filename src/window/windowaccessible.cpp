/*
 * Tells Qt's accessibility layer how to describe the windows and controls whose default
 * description does not fit. installWindowAccessibility() registers a factory; Qt calls it with a
 * class name when an object's interface is asked for, and gets a matching interface, or null to
 * leave the object to Qt. The main window's interface puts a list in the place of its item labels,
 * and the list's interface leads on to those labels. Events take a separate path: announce() hands
 * them to the listener, if one is set, and then to Qt.
 */
#include "window/windowaccessible.h"

#include "window/itemlist.h"

#include <QAccessible>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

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

// The help text, read as text: a screen reader can go through it line by line or word by word.
// Its lines are joined with line feeds alone.
class HelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit HelpTextAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes the text interface lies at another address than
        // this, and the void pointer carries no type to correct it later.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return plain();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return plain().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(plain().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        const QString all = plain();
        if (boundary == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = int(all.size());
            return all;
        }
        // A throwaway document that lets Qt find the limits of words and lines. A line feed takes
        // one position in it as in the string, so cursor positions serve as offsets into plain().
        QTextDocument document(all);
        QTextCursor cursor(&document);
        // The offset just behind the last character is allowed; others out of range move to the
        // nearest end, as setPosition() would refuse them.
        cursor.setPosition(std::clamp(offset, 0, int(all.size())));
        const QPair<int, int> range = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary);
        *startOffset = range.first;
        *endOffset = range.second;
        return all.mid(range.first, range.second - range.first);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        // Finds the unit around offset, then the one holding the character before its start. In
        // "ab\ncd" by lines, offset 4 lies in the line starting at 3, so offset 2 is looked up and
        // gives the first line.
        int start = 0, end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (start <= 0 || boundary == QAccessible::NoBoundary) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return textAtOffset(start - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        int start = 0, end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (end >= characterCount() || boundary == QAccessible::NoBoundary) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        // The line feed that ends a line may still count as part of it.
        const QString next = textAtOffset(end, boundary, startOffset, endOffset);
        // In "ab\ncd" by lines from offset 0, a unit ending at 2 leaves the second lookup in the
        // first line, with start 0; stepping over the line feed to 3 reaches "cd". Had the first
        // unit ended at 3, the second lookup would already start there.
        if (*startOffset > start || end + 1 >= characterCount())
            return next;
        return textAtOffset(end + 1, boundary, startOffset, endOffset);
    }

    // Nothing is selected and there is no caret: the text is only read.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The text is one run without attributes, so a tool going from run to run is done after the
    // first.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    // text() returns a copy, so the label keeps its CR LF. Offsets in this class refer to this
    // shorter string: "ab\r\ncd" has 6 characters in the label and 5 here.
    QString plain() const
    {
        return static_cast<QLabel *>(widget())->text().replace(QStringLiteral("\r\n"),
                                                               QStringLiteral("\n"));
    }
};

// Qt calls this with the object's own class name and, while null comes back, with those of its
// base classes. A test for QWidget or QLabel therefore also meets derived classes, and the object
// name picks out the one meant. Qt takes over the interface made here and deletes it.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("frmMain") && object && object->isWidgetType())
        return new WindowAccessible(static_cast<QWidget *>(object));
    // The preview is a frame too, and its sample a picture.
    if (className == QLatin1String("PreviewWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("QWidget") && object &&
        object->objectName() == QLatin1String("viewPreview"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (className == QLatin1String("QLabel") && object &&
        object->objectName() == QLatin1String("Label1"))
        return new HelpTextAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("QComboBox") && object &&
        object->objectName() == QLatin1String("cboType"))
        return new TypeListAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("ItemList") && object)
        return new ItemListAccessible(static_cast<ItemList *>(object));
    return nullptr;
}

} // namespace

void installWindowAccessibility()
{
    // The initialiser of a local static runs on the first call alone, so further calls register
    // nothing.
    static const bool installed = [] {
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

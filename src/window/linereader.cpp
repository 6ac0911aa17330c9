/*
 * Gives a widget a read-only text of several lines for assistive tools, with a caret that moves
 * from line to line. The LineReader, a child of the widget, holds the lines and the caret's line;
 * LineTextAccessible, made by the installed factory, keeps no text of its own and asks the reader
 * each time. Keys arrive through the event filter and a tool's requests through
 * setCursorPosition(), and both end in moveCaretTo(), which announces the move. Offsets count in
 * the lines joined by line feeds.
 */
#include "window/linereader.h"

#include "window/windowaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace pigmara
{

namespace
{

// The widget's text as a read-only text of many lines whose caret stands at a line's start.
class LineTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    LineTextAccessible(QWidget *widget, LineReader *reader)
        : QAccessibleWidget(widget, QAccessible::EditableText), m_reader(reader)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast to the text base comes before the conversion to void *: with two base classes
        // its address differs from that of this, and the caller casts the void * straight back to
        // the text interface.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        // A name set on the widget itself wins over the reader's.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return m_reader->name();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        return all().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(all().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        const QString text = all();
        if (boundary == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = int(text.size());
            return text;
        }
        // A throwaway document lends its cursor to Qt's boundary helper, which finds words, lines
        // and the like. The offset is clamped first, as a cursor cannot be set outside its
        // document.
        QTextDocument document(text);
        QTextCursor cursor(&document);
        cursor.setPosition(std::clamp(offset, 0, int(text.size())));
        const QPair<int, int> range = QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary);
        *startOffset = range.first;
        *endOffset = range.second;
        return text.mid(range.first, range.second - range.first);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        int start = 0, end = 0;
        textAtOffset(offset, boundary, &start, &end);
        if (start <= 0 || boundary == QAccessible::NoBoundary) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        // The character just before this range belongs to the previous one: in "ab\ncd" the line
        // at offset 4 starts at 3, so offset 2 is asked for and yields the first line.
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
        // A start that has not moved on means end still lay in the same line. In "ab\ncd" from
        // offset 0, a line range of 0 to 2 asks at 2 and gets the first line again; asking at 3,
        // past the line feed, gives "cd".
        if (*startOffset > start || end + 1 >= characterCount())
            return next;
        return textAtOffset(end + 1, boundary, startOffset, endOffset);
    }

    // Nothing is ever selected; the caret is at the start of its line.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return m_reader->caretOffset(); }
    void setCursorPosition(int position) override { m_reader->setCaretOffset(position); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QString all() const { return m_reader->text(); }
    LineReader *m_reader;
};

// Returning nullptr leaves the object to Qt's other factories, so a widget without a reader keeps
// its usual interface.
QAccessibleInterface *lineTextAccessible(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (LineReader *reader = LineReader::of(object))
        return new LineTextAccessible(static_cast<QWidget *>(object), reader);
    return nullptr;
}

} // namespace

// The widget owns the reader. The object name is what of() searches for, so it must stay the same
// in both places. Qt keeps the interface it first makes for an object, so the reader has to exist
// before the widget's is asked for.
LineReader::LineReader(QWidget *widget, const QString &name)
    : QObject(widget), m_widget(widget), m_name(name)
{
    setObjectName(QStringLiteral("lineReader"));
    installAccessibility();
    widget->installEventFilter(this);
}

LineReader *LineReader::of(const QObject *widget)
{
    // Direct children only, so that a reader belonging to a widget further inside is not taken for
    // this one's.
    return widget->findChild<LineReader *>(QStringLiteral("lineReader"),
                                           Qt::FindDirectChildrenOnly);
}

void LineReader::installAccessibility()
{
    // The static's initialiser runs once per process, so the factory is installed once however
    // many readers are made.
    static const bool installed = [] {
        QAccessible::installFactory(lineTextAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void LineReader::setLines(const QStringList &lines)
{
    m_lines = lines;
    // The caret keeps its line number where the new list still has it, else goes to the last line;
    // no move is announced. The inner max keeps the upper bound at 0 for an empty list, since
    // clamp needs its bounds in order.
    m_caretLine = std::clamp(m_caretLine, 0, std::max(0, int(m_lines.size()) - 1));
}

QString LineReader::text() const
{
    return m_lines.join(u'\n');
}

int LineReader::caretOffset() const
{
    int offset = 0;
    for (int line = 0; line < m_caretLine; ++line)
        offset += int(m_lines[line].size()) + 1;
    return offset;
}

void LineReader::setCaretOffset(int offset)
{
    int line = 0;
    for (int start = 0; line + 1 < m_lines.size(); ++line) {
        start += int(m_lines[line].size()) + 1;
        if (start > offset)
            break;
    }
    moveCaretTo(line);
}

void LineReader::moveCaretTo(int line)
{
    line = std::clamp(line, 0, std::max(0, int(m_lines.size()) - 1));
    if (line == m_caretLine)
        return;
    // Stored before the event is built, so that caretOffset() here, and a tool asking for the
    // cursor in answer to the event, give the new place.
    m_caretLine = line;
    QAccessibleTextCursorEvent moved(m_widget, caretOffset());
    announce(&moved);
}

bool LineReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool control = key->modifiers() == Qt::ControlModifier;
    // Keys with a modifier other than Control alone go on to the widget.
    if (key->modifiers() != Qt::NoModifier && !control)
        return false;
    constexpr int Page = 10;
    // This is -1 without lines; moveCaretTo() clamps it, as it does steps beyond either end. The
    // keys handled below are consumed even when the caret cannot move.
    const int last = int(m_lines.size()) - 1;
    switch (key->key()) {
    case Qt::Key_Up:
        moveCaretTo(m_caretLine - 1);
        return true;
    case Qt::Key_Down:
        moveCaretTo(m_caretLine + 1);
        return true;
    case Qt::Key_PageUp:
        moveCaretTo(m_caretLine - Page);
        return true;
    case Qt::Key_PageDown:
        moveCaretTo(m_caretLine + Page);
        return true;
    case Qt::Key_Home:
        if (control)
            moveCaretTo(0);
        return true; // the caret is at the line's start already
    case Qt::Key_End:
        if (control)
            moveCaretTo(last);
        return true;
    default:
        return false;
    }
}

} // namespace pigmara

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace pigmara
{

// What makes a widget read as a read-only text of lines by a screen reader: a caret that Up and
// Down (Home, End, PageUp, PageDown, Ctrl+Home, Ctrl+End) move a whole line at a time, each
// move told, so that the line the caret reaches is read; Tab into the widget reads its name and
// the caret's line, not every line at once. The widget draws what it draws as before.
class LineReader : public QObject
{
    Q_OBJECT
public:
    // Reads widget (which takes the focus from Tab) under name.
    LineReader(QWidget *widget, const QString &name);

    // The reader of widget, or nullptr when it has none.
    static LineReader *of(const QObject *widget);
    // Installed once: the accessible text of every widget with a reader.
    static void installAccessibility();

    // Its lines, which the caret stays within.
    void setLines(const QStringList &lines);
    const QStringList &lines() const { return m_lines; }
    QString text() const; // the lines joined with line feeds
    QString name() const { return m_name; }

    int caretLine() const { return m_caretLine; }
    int caretOffset() const; // where the caret's line starts in text()
    // The caret to the line that holds offset in text(), told as a move when it moves.
    void setCaretOffset(int offset);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveCaretTo(int line);

    QWidget *m_widget;
    QString m_name;
    QStringList m_lines;
    int m_caretLine = 0;
};

} // namespace pigmara

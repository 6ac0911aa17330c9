#pragma once

#include <QLabel>
#include <QtGlobal>

// The list label of one colour item: a preview drawn in the item's own colours, bold and
// underline. It is clicked with the mouse, or with Space once reached by Tab or the arrow keys.
class ItemLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ItemLabel(QWidget *parent = nullptr);

    // Each of these changes only this label.
    void setBold(bool bold);
    void setUnderline(bool underline);
    void setBackColor(quint32 bgr); // 0x00BBGGRR
    void setForeColor(quint32 bgr);
    void setCaption(const QString &caption); // also the accessible name

Q_SIGNALS:
    void clicked();
    void stepRequested(int delta); // an arrow key: -1 for the item above, +1 for the one below

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setColorRole(int role, quint32 bgr);
    template <class Change> void changePlainly(Change change);

    bool m_pressed = false;
};

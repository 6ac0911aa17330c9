#pragma once

#include <QCheckBox>
#include <QString>

namespace pigmara
{

// A flag of the editor panel. Where the editor forces the flag for the item shown, the box shows
// the forced value greyed, to the eye and to a screen reader, and cannot be changed, while it
// keeps the record's own value (isChecked) so that the file's text stays as it stands. It stays
// a stop of the Tab order, named with the reason, so that a screen reader learns it exists and
// why it cannot change.
class FlagBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit FlagBox(QWidget *parent = nullptr);

    // Shows shown, unchangeable, named why (reason); setFree makes it a plain box again.
    void setForced(bool shown, const QString &reason);
    void setFree();
    bool isForced() const { return m_forced; }
    bool isShownChecked() const { return m_forced ? m_shown : isChecked(); }

protected:
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_forced = false;
    bool m_shown = false;
};

} // namespace pigmara

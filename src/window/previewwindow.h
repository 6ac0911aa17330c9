#pragma once

#include "model/colortable.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

namespace pigmara
{

class PreviewView;

// The preview: a window of its own beside the main window that shows a sample of text as the
// editor will show it in the colours the main window shows, the editor panel's settings not yet
// stored included. It asks for those colours whenever it is told they changed, and keeps
// nothing of its own between runs.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    // What the main window shows: the colours of every item, the one in the panel with the
    // panel's settings; unstored is that item while they differ from its record, else 0.
    struct Shown {
        ColorTable colors;
        ItemNumber unstored = 0;
    };

    // A window (with parent, it closes and goes with it) that takes what it shows from source.
    explicit PreviewWindow(std::function<Shown()> source, QWidget *parent = nullptr);

    // Asks the source again and redraws.
    void colorsChanged();

    // The sample as it is drawn now, for a look without a display.
    QImage sampleImage() const;

protected:
    void keyPressEvent(QKeyEvent *event) override; // Escape closes it

private:
    std::function<Shown()> m_source;
    PreviewView *m_view = nullptr;
    QLabel *m_state = nullptr;
};

} // namespace pigmara

#include "window/previewwindow.h"

#include "model/coloritems.h"
#include "window/linereader.h"
#include "window/previewpainter.h"
#include "window/previewtext.h"
#include "window/usertext.h"
#include "window/windowaccessible.h"
#include "window/windowface.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace pigmara
{

// The sample itself, drawn over the whole of its widget: a larger window shows more of the
// ruler, the line numbers and the empty text beside and below the sample.
class PreviewView : public QWidget
{
public:
    explicit PreviewView(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("viewPreview"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Read line by line: each line's text and the items it is drawn in, with their colours.
        setFocusPolicy(Qt::StrongFocus);
        m_reader = new LineReader(this, UserText::previewSampleName());
    }

    void setStyles(const PreviewStyles &styles)
    {
        m_styles = styles;
        updateGeometry();
        update();
        // What a paint draws, drawn once more off the screen to be put in words.
        PreviewPainter painter(m_styles);
        QImage image(painter.sampleSize(), QImage::Format_RGB32);
        QPainter p(&image);
        painter.paint(p, image.rect());
        p.end();
        m_reader->setLines(PreviewText::lines(painter.sampleLines(), m_styles));
    }

    QSize sizeHint() const override { return PreviewPainter(m_styles).sampleSize(); }
    QSize minimumSizeHint() const override { return QSize(40, 40); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        PreviewPainter(m_styles).paint(painter, rect());
    }

private:
    PreviewStyles m_styles;
    LineReader *m_reader = nullptr;
};

PreviewWindow::PreviewWindow(std::function<Shown()> source, QWidget *parent)
    : QWidget(parent, Qt::Window), m_source(std::move(source))
{
    installWindowAccessibility();
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(UserText::previewTitle());
    setFont(windowFace(font()));

    m_view = new PreviewView(this);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("lblPreviewState"));
    m_state->setTextFormat(Qt::PlainText);
    m_state->setContentsMargins(6, 3, 6, 3);
    // One line, there whether or not it says something, so the sample never moves; however
    // long it grows it never widens the window (past the screen's edge): the sample's width
    // decides it, and a line too long for it is cut, whole in its tooltip.
    m_state->setMinimumHeight(m_state->fontMetrics().height() + 6);
    m_state->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_state);

    colorsChanged();
    resize(sizeHint());
}

void PreviewWindow::colorsChanged()
{
    const Shown shown = m_source();
    m_view->setStyles(PreviewStyling::styles(shown.colors));
    if (ColorItems::isItemNumber(shown.unstored)) {
        m_state->setText(UserText::previewShowsUnstored(UserText::itemName(shown.unstored)));
    } else {
        m_state->clear();
    }
    m_state->setToolTip(m_state->text());
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QImage PreviewWindow::sampleImage() const
{
    return m_view->grab().toImage();
}

} // namespace pigmara

// Redraw: one click on an item label (store the panel into the item left, redraw its label,
// show the clicked item) and a unify of the text colour over all 35 items, on a window that has
// loaded a real colour file, each timed until the changed widgets are painted.
#include "benchreport.h"
#include "model/coloritems.h"
#include "scriptedtoolkit.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

using namespace pigmara;

namespace
{

// Counts paint events in the window, to make sure a timed step really drew something.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

void click(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Runs the event loop until the pending repaints are done.
void paintPending()
{
    QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace BenchReport;

    QTemporaryDir dir;
    const QString colFile = dir.filePath(QStringLiteral("sakura1x-ppmckc-2004-sjis-crlf.col"));
    QFile::copy(QStringLiteral(PIGMARA_REAL_FIXTURES "/sakura1x-ppmckc-2004-sjis-crlf.col"),
                colFile);

    ScriptedToolkit toolkit; // picks the file; any question gets its default answer
    toolkit.fileAnswers = {colFile};
    frmMain window(toolkit);
    PaintCounter counter;
    for (QWidget *w : window.findChildren<QWidget *>())
        w->installEventFilter(&counter);
    window.show();
    for (int i = 0; i < 20; ++i)
        paintPending();
    window.findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
    paintPending();
    if (window.colFile() != colFile) {
        figure(QStringLiteral("click item label (store, redraw, show)"),
               QStringLiteral("the colour file did not load"), QStringLiteral("< 2 ms"), false);
        return 0;
    }

    auto *bold = window.findChild<QCheckBox *>(QStringLiteral("chkHutoji"));
    std::vector<double> clicks;
    int clickPaints = 0;
    for (int i = 0; i < 35 * 12; ++i) {
        // An edit in the panel first, so the click stores a real change into the item left.
        bold->setChecked(!bold->isChecked());
        paintPending();
        const int n = i % ColorItems::Count + 1 == window.curItem()
                          ? (i + 1) % ColorItems::Count + 1
                          : i % ColorItems::Count + 1;
        QWidget *label = window.findChild<QWidget *>(ColorItems::labelName(n));
        const int before = counter.paints;
        clicks.push_back(timeOf([&] {
            click(label);
            paintPending();
        }));
        clickPaints += counter.paints - before;
    }
    const double clickTime = median(clicks);
    figure(QStringLiteral("click item label (store, redraw, show), painted"), ms(clickTime),
           QStringLiteral("< 2 ms"), clickTime < 2e6 && clickPaints > 0);

    auto *fontColor = window.findChild<QLineEdit *>(QStringLiteral("txtFontColor"));
    auto *unify = window.findChild<QPushButton *>(QStringLiteral("cmdFontColorAll"));
    std::vector<double> unifies;
    int unifyPaints = 0;
    for (int i = 0; i < 200; ++i) {
        // The colour the dialog would have put into the panel; alternating, so every label
        // changes each time.
        fontColor->setText(i % 2 ? QStringLiteral("0000ff") : QStringLiteral("804000"));
        paintPending();
        const int before = counter.paints;
        // A mouse click, which unifies at once (from the keyboard the window asks first).
        unifies.push_back(timeOf([&] {
            click(unify);
            paintPending();
        }));
        unifyPaints += counter.paints - before;
    }
    const double unifyTime = median(unifies);
    figure(QStringLiteral("unify text colour over 35 items, painted"), ms(unifyTime),
           QStringLiteral("< 2 ms"), unifyTime < 2e6 && unifyPaints >= 35);
    return 0;
}

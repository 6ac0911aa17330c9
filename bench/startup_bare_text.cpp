// The third floor for the start-up: a bare Qt program that shows every text the window shows at
// its start, each in a plain label where the window has it, in the window's face; the help text
// fitted to its box by the window's own fit. It draws the same glyphs at the same sizes as the
// window, but none of the window's controls: what is left between the two is the controls
// themselves. Ends after its first paint.
#include "firstpaintprobe.h"
#include "model/coloritems.h"
#include "window/helptextfit.h"
#include "window/twips.h"
#include "window/usertext.h"
#include "window/windowface.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace pigmara;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(px(7395), px(8640));
    window.setFont(windowFace(window.font()));
    const auto label = [&window](const QString &text, int left, int top, int width, int height) {
        auto *shown = place<QLabel>(&window, "", left, top, width, height);
        shown->setText(text);
        return shown;
    };
    for (int n = 1; n <= ColorItems::Count; ++n)
        label(ColorItems::name(n), 120, 120 + 240 * (n - 1), 4095, 255);
    // The captions of the commands and of the panel, one under the other on the right.
    const QStringList captions{
        UserText::openButton(),         UserText::panelTitle(),      UserText::dispFlag(),
        UserText::boldFlag(),           UserText::underlineFlag(),   UserText::fontColorLabel(),
        UserText::backColorLabel(),     UserText::pickButton(),      UserText::unifyButton(),
        UserText::storeButton(),        UserText::overwriteButton(), UserText::typeLabel(),
        UserText::openSettingsButton(), UserText::writeTypeButton()};
    for (int i = 0; i < int(captions.size()); ++i)
        label(captions[i], 4320, 120 + 240 * i, 3015, 255)->setTextFormat(Qt::PlainText);
    QLabel *help = label(UserText::helpText(), 4320, 3960, 3015, 3735);
    help->setTextFormat(Qt::PlainText);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setWordWrap(true);
    help->setFrameShape(QFrame::Box);
    fitTextToLabel(help);
    new FirstPaintProbe(&window, frameCheckFromArguments(app.arguments()));
    window.show();
    return app.exec();
}

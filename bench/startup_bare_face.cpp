// The second floor for the start-up: the bare program of startup_bare.cpp with its label in the
// window's own face, so that, like the window, it looks up no default family and needs no other
// font for the Japanese text. Ends after its first paint.
#include "firstpaintprobe.h"
#include "window/windowface.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace pigmara;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(493, 576);
    QLabel label(QStringLiteral("色設定ファイルを開く"), &window);
    label.setFont(windowFace(label.font()));
    label.move(10, 10);
    new FirstPaintProbe(&window);
    window.show();
    return app.exec();
}

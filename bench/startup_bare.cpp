// The floor for the start-up: a bare Qt program with one window holding one label of Japanese
// text, so that loading a Japanese font is part of it too. Ends after its first paint.
#include "firstpaintprobe.h"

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
    label.move(10, 10);
    new FirstPaintProbe(&window);
    window.show();
    return app.exec();
}

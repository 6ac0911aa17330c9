// The program's own start-up, as main() does it, ending after the window's first paint.
#include "app/startup.h"
#include "firstpaintprobe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Startup startup;
    new FirstPaintProbe(&startup.window(), frameCheckFromArguments(app.arguments()));
    startup.window().show();
    return app.exec();
}

// The program's own start-up on a Japanese desktop, as main() does it, ending after the
// window's first paint.
#include "app/startup.h"
#include "firstpaintprobe.h"
#include "i18n/translations.h"

#include <QApplication>

using namespace pigmara;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const Translations texts(Language::Id::Japanese);
    Startup startup;
    new FirstPaintProbe(&startup.window(), frameCheckFromArguments(app.arguments()));
    startup.window().show();
    return app.exec();
}

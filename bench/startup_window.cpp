// The program's own start-up on a Japanese desktop, as pigmara makes it, ending after the
// window's first paint: this is linked with the window's entry into the library that
// bench_startup_window (pigmara's own main()) loads, or into that program itself for the window
// linked in. Once Qt's application exists, the probe watches for the first frame;
// PIGMARA_FIRST_FRAME="--frame F.png" saves it, "--compare F.png" compares it with a saved one.
#include "firstpaintprobe.h"

#include <QCoreApplication>
#include <QProcess>

namespace pigmara
{
namespace
{

void watchFirstPaint()
{
    QStringList check = QProcess::splitCommand(qEnvironmentVariable("PIGMARA_FIRST_FRAME"));
    check.prepend(QString()); // where the program's name stands
    new FirstPaintProbe(QCoreApplication::instance(), frameCheckFromArguments(check));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

} // namespace pigmara

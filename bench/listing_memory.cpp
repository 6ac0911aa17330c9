// The memory the type listing costs the window: starts the window as the program does, then
// lists the types of the file given (bench_listing_memory PATH) through the window's own
// button, and prints "START PEAK TYPES": the resident memory once the window is up and its
// peak during the listing (KiB, from /proc/self/status), and the types the list then holds.
#include "scriptedtoolkit.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <cstdio>

using namespace pigmara;

namespace
{

qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets the peak to the present resident memory (Linux 4.0 and later); without it the peak
// since the process started counts, which can only make the figure larger.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bench_listing_memory SAKURA.INI\n", stderr);
        return 2;
    }
    ScriptedToolkit toolkit; // picks the file; any question gets its default answer
    toolkit.fileAnswers = {QString::fromLocal8Bit(argv[1])};
    frmMain window(toolkit);
    window.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();

    const qint64 start = statusKib("VmRSS:");
    resetPeak();
    window.findChild<QPushButton *>(QStringLiteral("cmdOpenIni"))->click();
    QApplication::processEvents();
    const qint64 peak = statusKib("VmHWM:");
    const int types = window.findChild<QComboBox *>(QStringLiteral("cboType"))->count();
    std::printf("%lld %lld %d\n", static_cast<long long>(start), static_cast<long long>(peak),
                types);
    return 0;
}

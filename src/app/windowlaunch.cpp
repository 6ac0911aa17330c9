#include "app/windowlaunch.h"

#include "platform/posixfile.h"
#include "window/usertext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace pigmara
{

namespace
{

// This program's own file, as the system names it.
QByteArray ownProgram()
{
    QByteArray path(4096, '\0');
    for (;;) {
        const ssize_t size = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
        if (size < 0)
            return {};
        if (size < path.size())
            return path.left(size);
        path.resize(path.size() * 2);
    }
}

} // namespace

int launchWindow(char *argv[])
{
    const QByteArray own = ownProgram();
    const QByteArray folder = own.left(own.lastIndexOf('/') + 1);
    int error = ENOENT;
    QByteArray tried;
    for (const QByteArray &candidate :
         {folder + "pigmara-window", folder + QByteArray(PIGMARA_WINDOW_FROM_BIN)}) {
        tried = candidate;
        ::execv(candidate.constData(), argv);
        error = errno;
        if (error != ENOENT)
            break;
    }
    // The program that is not there, and the system's reason, as the other failures name them.
    const QString text = UserText::commandLineError(
        QCoreApplication::applicationName(),
        QStringLiteral("%1: %2").arg(PosixFile::decodeName(tried), UserText::systemReason(error)));
    std::fputs(text.toLocal8Bit().constData(), stderr);
    return 1;
}

} // namespace pigmara

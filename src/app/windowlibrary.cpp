#include "app/windowlibrary.h"

#include "app/windowentry.h"
#include "i18n/translations.h"
#include "platform/console.h"
#include "platform/posixfile.h"
#include "window/usertext.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <functional>

#include <dlfcn.h>
#include <unistd.h>

namespace pigmara
{

namespace
{

// This program's own file, as the system names it; empty where it cannot tell.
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

// Told in the language chosen, as the command line tells its errors: why is worded once its
// texts are installed.
int cannotLoad(int argc, char *argv[], Language::Id language, const std::function<QString()> &why)
{
    const QCoreApplication app(argc, argv);
    const Translations texts(language);
    const QString text = UserText::commandLineError(QCoreApplication::applicationName(), why());
    Console::write(stderr, text);
    return 1;
}

} // namespace

int runWindowLibrary(int argc, char *argv[], Language::Id language)
{
    const QByteArray own = ownProgram();
    // Never a name taken from the working folder.
    if (!own.startsWith('/')) {
        const int error = errno;
        return cannotLoad(argc, argv, language, [error] {
            return QStringLiteral("/proc/self/exe: %1").arg(UserText::systemReason(error));
        });
    }
    const QByteArray library =
        own.left(own.lastIndexOf('/') + 1) + QByteArray(PIGMARA_WINDOW_FROM_BIN);
    // A library that is not there (the usual fault: a copy of the program alone) in the
    // program's own words; what else keeps it from loading in the system's.
    if (::access(library.constData(), R_OK) != 0) {
        const int error = errno;
        return cannotLoad(argc, argv, language, [error, &library] {
            return QStringLiteral("%1: %2").arg(PosixFile::decodeName(library),
                                                UserText::systemReason(error));
        });
    }
    // Never closed: the window's objects and Qt's plugins live until the process ends. Bound
    // lazily, as the program's own libraries are.
    void *handle = ::dlopen(library.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) // the system's text names the file
        return cannotLoad(argc, argv, language,
                          [why = QString::fromLocal8Bit(::dlerror())] { return why; });
    const auto entry = reinterpret_cast<WindowEntry>(::dlsym(handle, windowEntryName));
    if (!entry) {
        // A library of another program or version. The system's text may name the file by
        // another name (one already loaded), so the file looked for comes first.
        return cannotLoad(
            argc, argv, language, [&library, why = QString::fromLocal8Bit(::dlerror())] {
                return QStringLiteral("%1: %2").arg(PosixFile::decodeName(library), why);
            });
    }
    return entry(argc, argv, static_cast<int>(language));
}

} // namespace pigmara

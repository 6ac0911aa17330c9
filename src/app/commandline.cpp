#include "app/commandline.h"

#include "i18n/language.h"
#include "platform/posixfile.h"
#include "window/usertext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace pigmara
{

namespace CommandLine
{

namespace
{

// The argument that brought the parser's unknown option name, as the user typed it: "--bogus"
// (without a "=value"), or the whole "-xyz" for a short option among others; a made-up one where
// no argument fits. The argument after an option named in takingValues is its value, not an
// option.
QString typedOption(const QStringList &arguments, const QString &name,
                    const QStringList &takingValues)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--"))
            break; // what follows are file names
        if (a.startsWith(QLatin1String("--"))) {
            // For "--bogus=1" typed is "--bogus", so the message leaves out the value.
            const QString typed = a.section(QLatin1Char('='), 0, 0);
            const QString typedName = typed.mid(2);
            if (typedName == name)
                return typed;
            // Equal sizes mean that the argument held no '=', so the value is the next argument.
            // In "--from-vscode --bogus" the second word is skipped as a value, while after
            // "--from-vscode=a.json" nothing is skipped.
            if (typed.size() == a.size() && takingValues.contains(typedName))
                ++i; // "--option value"
        } else if (a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            // Short options may come together in one argument ("-hv"), each a letter.
            if (name.size() == 1 && QStringView(a).mid(1).contains(name.at(0)))
                return a;
        }
    }
    // One letter gets one dash and a longer name two: "x" gives "-x", "bogus" gives "--bogus".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Qt names the program in the help by the path it was started with; the user calls it by name.
QString helpNamingTheProgram(const QString &help)
{
    const QStringList started = QCoreApplication::arguments();
    const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
    if (started.isEmpty() || started.first().isEmpty() || lineEnd < 0)
        return help;
    QString usage = help.left(lineEnd);
    // Only the first line, the usage, is searched and changed; the rest of the help is joined on
    // again as it was. If the starting path is not in that line, the help is returned whole.
    const qsizetype at = usage.indexOf(started.first());
    if (at < 0)
        return help;
    usage.replace(at, started.first().size(), QCoreApplication::applicationName());
    return usage + help.mid(lineEnd);
}

// The absolute path of name, from the working folder when it is relative; nothing when the
// working folder's path cannot be had: Qt then gives an empty one, and "t.json" would become
// "/t.json".
std::optional<QString> absolute(const QString &name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    const QString folder = QDir::currentPath();
    if (folder.isEmpty() || !PosixFile::sameFile(folder, QStringLiteral(".")))
        return std::nullopt;
    return QDir(folder).absoluteFilePath(name);
}

} // namespace

QStringList arguments(int argc, const char *const *argv)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments();
#else
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(PosixFile::decodeName(QByteArray(argv[i])));
    return list;
#endif
}

Request parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(UserText::commandLineDescription());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  UserText::helpOption());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     UserText::versionOption());
    const QCommandLineOption fromVsCode(
        QStringLiteral("from-vscode"), UserText::fromVsCodeOption(), QStringLiteral("THEME.json"));
    const QCommandLineOption import(QStringLiteral("import"), UserText::importOption(),
                                    QStringLiteral("THEME"));
    const QCommandLineOption force(QStringLiteral("force"), UserText::forceOption());
    const QCommandLineOption lang(QStringLiteral("lang"), UserText::langOption(),
                                  QStringLiteral("ja|en"));
    QStringList takingValues;
    for (const QCommandLineOption &option : {help, version, import, fromVsCode, force, lang}) {
        parser.addOption(option);
        if (!option.valueName().isEmpty())
            takingValues << option.names();
    }
    parser.addPositionalArgument(QStringLiteral("FILE.col"), UserText::fileArgument(),
                                 QStringLiteral("[FILE.col]"));

    Request request;
    const auto error = [&](const QString &what) {
        request.kind = Request::Kind::Error;
        request.text = UserText::commandLineError(QCoreApplication::applicationName(), what);
        return request;
    };
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return error(unknown.isEmpty() ? parser.errorText()
                                       : UserText::noSuchOption(typedOption(
                                             arguments, unknown.first(), takingValues)));
    }
    // The language itself was chosen before Qt started; here only a wrong one is told of.
    for (const QString &asked : parser.values(lang)) {
        if (!Language::fromName(asked))
            return error(UserText::noSuchLanguage(asked));
    }
    if (parser.isSet(help)) {
        request.kind = Request::Kind::Help;
        request.text = helpNamingTheProgram(parser.helpText());
        return request;
    }
    if (parser.isSet(version)) {
        request.kind = Request::Kind::Version;
        request.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion());
        return request;
    }
    const QStringList files = parser.positionalArguments();
    const auto resolved = [&](const QString &name, QString &into) {
        const std::optional<QString> path = absolute(name);
        if (path)
            into = *path;
        return path.has_value();
    };
    for (const auto &[option, kind] : {std::pair{&import, Request::Kind::Import},
                                       std::pair{&fromVsCode, Request::Kind::FromVsCode}}) {
        if (!parser.isSet(*option))
            continue;
        const QString typed = QStringLiteral("--") + option->names().first();
        if (files.size() != 1)
            return error(UserText::convertNeedsOneFile(typed));
        request.kind = kind;
        const QString theme = parser.value(*option);
        if (!resolved(theme, request.themeFile))
            return error(UserText::workingFolderUnknown(theme));
        if (!resolved(files.first(), request.colorFile))
            return error(UserText::workingFolderUnknown(files.first()));
        request.force = parser.isSet(force);
        return request;
    }
    if (parser.isSet(force))
        return error(UserText::forceNeedsFromVsCode());
    if (files.size() > 1)
        return error(UserText::onlyOneFile());
    if (!files.isEmpty() && !resolved(files.first(), request.colorFile))
        return error(UserText::workingFolderUnknown(files.first()));
    return request;
}

bool needsNoWindow(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "--") == 0)
            return false; // what follows are file names
        for (const char *flag : {"-h", "--help", "-v", "--version", "--from-vscode", "--import"})
            if (std::strcmp(a, flag) == 0)
                return true;
        if (std::strncmp(a, "--from-vscode=", 14) == 0 || std::strncmp(a, "--import=", 9) == 0)
            return true;
    }
    return false;
}

bool findsNoDisplay(int argc, const char *const *argv)
{
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#else
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Stops one short of the end because argv[i + 1] is read. A later platform option replaces an
    // earlier one, and either replaces the environment's choice.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    }
    // "xcb:option" or "xcb;wayland": the first one named is tried first.
    const QByteArray first = platform.split(';').first().split(':').first();
    // An unset variable and an empty one count alike, as qgetenv gives an empty array for both.
    // "wayland;xcb" gives "wayland" and so false, whatever the display variables hold.
    return (first.isEmpty() || first == "xcb") && qgetenv("DISPLAY").isEmpty() &&
           qgetenv("WAYLAND_DISPLAY").isEmpty();
#endif
}

} // namespace CommandLine

} // namespace pigmara

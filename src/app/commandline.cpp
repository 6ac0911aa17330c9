#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstring>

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
            const QString typed = a.section(QLatin1Char('='), 0, 0);
            const QString typedName = typed.mid(2);
            if (typedName == name)
                return typed;
            if (typed.size() == a.size() && takingValues.contains(typedName))
                ++i; // "--option value"
        } else if (a.size() > 1 && a.startsWith(QLatin1Char('-'))) {
            // Short options may come together in one argument ("-hv"), each a letter.
            if (name.size() == 1 && QStringView(a).mid(1).contains(name.at(0)))
                return a;
        }
    }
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
    const qsizetype at = usage.indexOf(started.first());
    if (at < 0)
        return help;
    usage.replace(at, started.first().size(), QCoreApplication::applicationName());
    return usage + help.mid(lineEnd);
}

} // namespace

Request parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("サクラエディタの色設定ファイル (*.col) と sakura.ini の"
                       "タイプ別の色を編集します。"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この使い方を表示して終了します。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示して終了します。"));
    const QCommandLineOption fromVsCode(
        QStringLiteral("from-vscode"),
        QStringLiteral("VS Code の色のテーマ THEME.json を色設定ファイル OUT.col に書き出して"
                       "終了します。"),
        QStringLiteral("THEME.json"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("--from-vscode で、すでにある OUT.col の色を書き換えます。"));
    QStringList takingValues;
    for (const QCommandLineOption &option : {help, version, fromVsCode, force}) {
        parser.addOption(option);
        if (!option.valueName().isEmpty())
            takingValues << option.names();
    }
    parser.addPositionalArgument(QStringLiteral("FILE.col"),
                                 QStringLiteral("起動してすぐに開く色設定ファイル"),
                                 QStringLiteral("[FILE.col]"));

    Request request;
    const auto error = [&](const QString &what) {
        request.kind = Request::Kind::Error;
        request.text = QStringLiteral("%1: %2\n%1 --help で使い方を表示します。\n")
                           .arg(QCoreApplication::applicationName(), what);
        return request;
    };
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return error(unknown.isEmpty()
                         ? parser.errorText()
                         : QStringLiteral("「%1」というオプションはありません。")
                               .arg(typedOption(arguments, unknown.first(), takingValues)));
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
    if (parser.isSet(fromVsCode)) {
        if (files.size() != 1)
            return error(QStringLiteral("--from-vscode には書き出す色設定ファイル OUT.col を"
                                        "一つ指定します。"));
        request.kind = Request::Kind::FromVsCode;
        request.themeFile = QDir::current().absoluteFilePath(parser.value(fromVsCode));
        request.colorFile = QDir::current().absoluteFilePath(files.first());
        request.force = parser.isSet(force);
        return request;
    }
    if (parser.isSet(force))
        return error(QStringLiteral("--force は --from-vscode と一緒に使います。"));
    if (files.size() > 1)
        return error(QStringLiteral("開けるファイルは一つだけです。"));
    if (!files.isEmpty())
        request.colorFile = QDir::current().absoluteFilePath(files.first());
    return request;
}

bool needsNoWindow(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "--") == 0)
            return false; // what follows are file names
        for (const char *flag : {"-h", "--help", "-v", "--version", "--from-vscode"})
            if (std::strcmp(a, flag) == 0)
                return true;
        if (std::strncmp(a, "--from-vscode=", 14) == 0)
            return true;
    }
    return false;
}

} // namespace CommandLine

#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace CommandLine
{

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
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(fromVsCode);
    parser.addOption(force);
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
        return error(
            unknown.isEmpty()
                ? parser.errorText()
                : QStringLiteral("「%1」というオプションはありません。").arg(unknown.first()));
    }
    if (parser.isSet(help)) {
        request.kind = Request::Kind::Help;
        request.text = parser.helpText();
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

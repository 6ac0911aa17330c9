#pragma once

#include <QString>

namespace pigmara
{

// The command line's texts: its usage, its errors, what a conversion tells, and the
// language's option and setting (commandlinetext.cpp).
namespace UserText
{

// The command line: its description, its options' and argument's, the line an error is told in
// (what, then how to see the usage), and its errors.
QString commandLineDescription();
QString helpOption();
QString versionOption();
QString fromVsCodeOption();
QString forceOption();
QString fileArgument();
QString commandLineError(const QString &program, const QString &what);
QString noSuchOption(const QString &typed);
QString fromVsCodeNeedsOneFile();
QString forceNeedsFromVsCode();
QString onlyOneFile();
// --from-vscode: the colour file is there already (without --force); the theme was written.
QString convertedFileExists(const QString &path);
QString themeConverted(const QString &themeName, const QString &path);
// --import and --from-vscode: the option, a missing OUT.col, OUT.col naming the theme or one of
// its files, an item less legible than in the theme (a reading note), and a relative name that
// cannot be resolved because the working folder's path cannot be had.
QString importOption();
QString convertNeedsOneFile(const QString &option);
QString convertedFileIsTheme(const QString &path, const QString &themeFile);
QString lowContrastItem(const QString &code, const QString &text, const QString &back,
                        double ratio);
QString workingFolderUnknown(const QString &name);

// --lang ja|en: its description, and the error for a language there is none of.
QString langOption();
QString noSuchLanguage(const QString &typed);

// The setting "language" in the settings file names no language of ours: it is passed over, and
// the program says so once as it starts, on standard error.
QString ignoredLanguageSetting(const QString &program, const QString &value,
                               const QString &settingsFile);

} // namespace UserText

} // namespace pigmara

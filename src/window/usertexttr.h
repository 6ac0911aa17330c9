#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// What the files of the user texts (usertext.cpp, failuretext.cpp, commandlinetext.cpp) share.
namespace pigmara::UserText
{

// Every text the user reads is looked up in the catalogue (translations/pigmara_*.ts) under the
// context "UserText", its source the program's own Japanese, which a Japanese window shows as
// it stands. A new text is written
//     Tr::tr("色設定ファイルを開く")               in a function,
//     QT_TRANSLATE_NOOP("UserText", "黒")          in a table, shown through Tr::tr(entry),
// with "%1" for what is filled in, and gets its English in translations/pigmara_en.ts.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(UserText)
};

// A text as the message quotes it: a long one only by its start, so that the message box stays
// readable (a value is read to its line's end, however long).
inline QString quoted(const QString &text)
{
    constexpr qsizetype QuotedLength = 24;
    return text.size() <= QuotedLength ? text : text.left(QuotedLength) + QStringLiteral("…");
}

// A path as the system writes it, in every text that names a file.
inline QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace pigmara::UserText

/*
 * Words the reasons a file could not be read or written, and throws a failed write as a
 * ProfileError.
 */
#include "profile/filemessages.h"

#include "profile/filesizelimit.h"
#include "profile/systemreason.h"

#include <QDir>

namespace FileMessages
{

QString cannotRead(const QString &path, const QString &reason)
{
    // One arg call fills both places, so a "%2" inside the path is not taken for a placeholder.
    return QStringLiteral("%1 を読み込めませんでした。(%2)")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("%1 に書き込めませんでした。(%2)")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString tooLarge()
{
    // Bytes to whole MB, rounded down.
    return QStringLiteral("ファイルが %1 MB を超えています。これほど大きなファイルは扱えません")
        .arg(MaxProfileFileSize >> 20);
}

void throwWriteFailure(const QString &path, int errorNumber, const QString &qtText)
{
    throw ProfileError(ProfileError::Kind::WriteFailed,
                       cannotWrite(path, systemReason(errorNumber, qtText)));
}

} // namespace FileMessages

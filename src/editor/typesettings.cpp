#include "editor/typesettings.h"

#include "editor/colorentries.h"
#include "editor/editorfileerror.h"
#include "profile/basINI.h"
#include "profile/inifile.h"
#include "profile/profileerror.h"

#include <QDir>

namespace TypeSettings
{

bool isTypeNumber(int t)
{
    return t >= 0 && t < Count;
}

QString section(int t)
{
    return QStringLiteral("Types(%1)").arg(t);
}

QStringList typeNames(const QString &path)
{
    IniDocument document;
    try {
        document = IniFile::read(path);
    } catch (const ProfileError &e) {
        throw EditorFileError(QStringLiteral("タイプの一覧を取得できませんでした。\n") +
                              e.message());
    }
    QStringList names;
    for (int t = 0; t < Count; ++t)
        names << document.read(section(t), QStringLiteral("szTypeName"), QString());
    return names;
}

void writeType(const QString &path, int t, const ColorTable &table)
{
    if (!isTypeNumber(t))
        throw RangeError(QStringLiteral("タイプ番号 %1 は 0 から 19 の範囲にありません。").arg(t));
    const QString notWritten =
        QStringLiteral("サクラエディタの設定ファイルに書き込めませんでした。\n");
    try {
        basINI::strIniFile = path;
        // A new sakura.ini would hold nothing but these colours: never make one.
        basINI::WriteIniBatch(section(t), ColorEntries::fromTable(table),
                              IniFile::WhenMissing::refuse());
    } catch (const ProfileError &e) {
        if (e.kind() == ProfileError::Kind::MissingFile)
            throw EditorFileError(
                notWritten +
                QStringLiteral("%1 が見つかりません。設定ファイルは新しく作りません。")
                    .arg(QDir::toNativeSeparators(path)));
        throw EditorFileError(notWritten + e.message());
    }
}

} // namespace TypeSettings

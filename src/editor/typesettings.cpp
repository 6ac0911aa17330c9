#include "editor/typesettings.h"

#include "editor/colorentries.h"
#include "editor/editorfileerror.h"
#include "profile/inifile.h"
#include "profile/profileerror.h"

#include <QDir>

#include <algorithm>

namespace TypeSettings
{
namespace
{

// A count as the editor's 2.x line up to 2.4.2 reads it (_wtoi): blanks, a sign and the digits
// that follow; 0 when there are none. Far too large is as good as the largest count.
int leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i].unicode() - u'0'), MaxCount + 1);
    return int(negative ? -value : value);
}

} // namespace

bool isTypeNumber(int t)
{
    return t >= 0 && t < MaxCount;
}

QString section(int t)
{
    return QStringLiteral("Types(%1)").arg(t);
}

int typeCount(const IniDocument &document)
{
    // No value read from a line holds a line break.
    const QString missing = QStringLiteral("\n");
    const QString count =
        document.read(QStringLiteral("Other"), QStringLiteral("nTypesCount"), missing);
    if (count != missing)
        return std::clamp(leadingNumber(count), 1, MaxCount);
    int shown = 0;
    for (int t = 0; t < MostUncounted; ++t) {
        if (document.hasSection(section(t)))
            shown = t + 1;
    }
    return std::max(shown, FewestListed);
}

QStringList typeNames(const IniDocument &document)
{
    QStringList names;
    const int count = typeCount(document);
    for (int t = 0; t < count; ++t)
        names << document.read(section(t), QStringLiteral("szTypeName"), QString());
    return names;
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
    return typeNames(document);
}

ColorSection::Read openColors(const QString &path, int t)
{
    if (!isTypeNumber(t))
        throw RangeError(QStringLiteral("タイプ番号 %1 は 0 から 59 の範囲にありません。").arg(t));
    IniDocument document;
    try {
        document = IniFile::read(path);
    } catch (const ProfileError &e) {
        throw EditorFileError(QStringLiteral("タイプの色を読み込めませんでした。\n") +
                              e.message());
    }
    ColorSection::Read read = ColorSection::read(document, section(t));
    const QString name = document.read(section(t), QStringLiteral("szTypeName"), QString());
    const QString notRead =
        (name.isEmpty() ? QStringLiteral("タイプ %1 の色を読み込めませんでした。").arg(t)
                        : QStringLiteral("タイプ「%1」の色を読み込めませんでした。").arg(name)) +
        u'\n' + QDir::toNativeSeparators(path) + QStringLiteral("\n\n");
    // A type without any of the items has no colours of its own to show.
    if (!read.table.hasAnyItem())
        throw EditorFileError(notRead + ColorSection::damagedList(read.missing));
    return read;
}

ColorTable readColors(const QString &path, int t)
{
    return openColors(path, t).table;
}

namespace
{

// Writes sections into the settings file, which must exist, as one write.
void writeIntoTypes(const QString &path, const QList<IniFile::SectionEntries> &sections)
{
    const QString notWritten =
        QStringLiteral("サクラエディタの設定ファイルに書き込めませんでした。\n");
    try {
        // A new sakura.ini would hold nothing but these colours: never make one.
        IniFile::writeSections(path, sections, IniFile::WhenMissing::refuse());
    } catch (const ProfileError &e) {
        if (e.kind() == ProfileError::Kind::MissingFile)
            throw EditorFileError(
                notWritten +
                QStringLiteral("%1 が見つかりません。設定ファイルは新しく作りません。")
                    .arg(QDir::toNativeSeparators(path)));
        throw EditorFileError(notWritten + e.message());
    }
}

} // namespace

void writeType(const QString &path, int t, const ColorTable &table)
{
    if (!isTypeNumber(t))
        throw RangeError(QStringLiteral("タイプ番号 %1 は 0 から 59 の範囲にありません。").arg(t));
    writeIntoTypes(path, {{section(t), ColorEntries::items(table)}});
}

void writeAllTypes(const QString &path, int count, const ColorTable &table)
{
    if (count < 1 || count > MaxCount)
        throw RangeError(
            QStringLiteral("タイプの数 %1 は 1 から 60 の範囲にありません。").arg(count));
    const QList<IniEntry> entries = ColorEntries::items(table);
    QList<IniFile::SectionEntries> sections;
    for (int t = 0; t < count; ++t)
        sections.append({section(t), entries});
    writeIntoTypes(path, sections);
}

} // namespace TypeSettings

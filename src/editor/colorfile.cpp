#include "editor/colorfile.h"

#include "editor/colorentries.h"
#include "editor/colorsection.h"
#include "editor/editorfileerror.h"
#include "profile/inifile.h"
#include "profile/profileerror.h"

#include <QDir>
#include <QStringList>

namespace ColorFile
{
namespace
{

const QString NotOpened = QStringLiteral("色設定ファイルを開けませんでした。");

QString notOpened(const QString &path)
{
    return NotOpened + u'\n' + QDir::toNativeSeparators(path);
}

QString damagedMessage(const QString &path, const QStringList &lines)
{
    return notOpened(path) + QStringLiteral("\n\n") + ColorSection::damagedList(lines);
}

// The header the editor writes first, "// テキストエディタ色設定 Ver3", in code page 932,
// then a blank line. Both editor lines import a file that starts so.
const QByteArray EditorHeader = QByteArrayLiteral(
    "// \x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e\x90\x46\x90\xdd\x92\xe8"
    " Ver3\r\n\r\n");

} // namespace

ColorTable load(const QString &path)
{
    IniDocument document;
    try {
        document = IniFile::read(path);
    } catch (const ProfileError &e) {
        throw EditorFileError(NotOpened + u'\n' + e.message()); // it names the file
    }
    ColorSection::Read read = ColorSection::read(document, Section);
    if (!read.damaged.isEmpty())
        throw EditorFileError(damagedMessage(path, read.damaged));
    // A file with none of the items is not one of the editor's colour files.
    if (read.table.absentCount() == ColorItems::Count)
        throw EditorFileError(damagedMessage(path, read.missing));
    return read.table;
}

namespace
{

void writeItems(const QString &path, const ColorTable &table, const QString &notWritten)
{
    const QList<IniEntry> entries = ColorEntries::fromTable(table);
    try {
        // A file that is not there is made the way the editor writes colour files: a bare
        // [SakuraColor] file would be refused by the editor's import.
        IniFile::writeEntries(path, Section, entries,
                              IniFile::WhenMissing::createStartingWith(EditorHeader));
    } catch (const ProfileError &e) {
        throw EditorFileError(notWritten + u'\n' + e.message());
    }
}

} // namespace

void overwrite(const QString &path, const ColorTable &table)
{
    writeItems(path, table, QStringLiteral("色設定ファイルを上書きできませんでした。"));
}

void saveAs(const QString &path, const ColorTable &table)
{
    writeItems(path, table, QStringLiteral("色設定ファイルを保存できませんでした。"));
}

} // namespace ColorFile

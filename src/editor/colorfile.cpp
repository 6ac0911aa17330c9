#include "editor/colorfile.h"

#include "editor/colorentries.h"
#include "editor/colorsection.h"
#include "editor/editorfileerror.h"
#include "editor/editorfileread.h"
#include "editor/sectionwrite.h"
#include "platform/profileerror.h"
#include "profile/inifile.h"

#include <QStringList>

namespace pigmara
{

namespace ColorFile
{
namespace
{

// The header the editor writes first, "// テキストエディタ色設定 Ver3", in code page 932,
// then a blank line. Both editor lines import a file that starts so.
const QByteArray EditorHeader = QByteArrayLiteral(
    "// \x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e\x90\x46\x90\xdd\x92\xe8"
    " Ver3\r\n\r\n");

bool importRefuses(const IniDocument &document)
{
    if (document.encoding() == TextEncoding::Utf16LeBom)
        return true; // the editor knows no UTF-16
    const QByteArray &bytes = document.bytes();
    const qsizetype start = TextEncodingRules::markSize(document.encoding());
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    const QString first = TextEncodingRules::decode(
        document.encoding(), QByteArrayView(bytes).sliced(start, end - start));
    const QString rest = first.mid(first.startsWith(u';') ? 1 : 2);
    return rest != QStringLiteral(" テキストエディタ色設定 Ver3");
}

// A new colour file holding the whole scheme, as the editor's export would start it. Throws
// ProfileError naming the file when a value cannot be held in code page 932.
QByteArray newFile(const QString &path, const ColorTable &table)
{
    try {
        return ColorSection::written(IniDocument::fromBytes(EditorHeader),
                                     {{Section, ColorEntries::whole(table)}});
    } catch (const ProfileError &e) {
        throw e.inWriteOf(path);
    }
}

void writeEntries(const QString &path, const QList<IniEntry> &entries, const ColorTable &table,
                  Failure::Command command, bool refuseUnencodable)
{
    try {
        // A file that is not there is made the way the editor writes colour files, holding the
        // whole scheme: a bare [SakuraColor] file would be refused by the editor's import. A
        // scheme that code page 932 cannot hold is refused then. The overwrite makes that start
        // only when the file is not there; a save refuses such a scheme whether the file is
        // there or not.
        auto start = [&] { return newFile(path, table); };
        SectionWrite::write(path, {{Section, entries}},
                            refuseUnencodable ? IniFile::WhenMissing::createStartingWith(start())
                                              : IniFile::WhenMissing::createMaking(start));
    } catch (const ProfileError &e) {
        throw EditorFileError(command, e);
    }
}

} // namespace

Opened open(const QString &path)
{
    const IniDocument document = EditorFileRead::read(path, Failure::Command::OpenColorFile);
    ColorSection::Read read = ColorSection::read(document, Section);
    // Without the section the file is no colour file at all (binary, empty, plain text, keys
    // under another section); a line that only resembles the section's is named.
    if (!read.hasSection) {
        FailureReason reason = FailureReason::of(FailureReason::Code::NotColorFile);
        for (const ColorSection::ReadOtherwise &note : read.readOtherwise) {
            if (note.kind == ColorSection::ReadOtherwise::Kind::NearSection) {
                reason.name = note.value;
                break;
            }
        }
        throw EditorFileError(Failure::Step::Read, path, reason, Failure::Command::OpenColorFile);
    }
    // A section with none of the items is not one of the editor's colour files either.
    if (!read.table.hasAnyItem()) {
        FailureReason reason = FailureReason::of(FailureReason::Code::ItemsDamaged);
        reason.items = read.missing;
        throw EditorFileError(Failure::Step::Read, path, reason, Failure::Command::OpenColorFile);
    }
    return Opened{std::move(read.table), std::move(read.readOtherwise), importRefuses(document)};
}

ColorTable load(const QString &path)
{
    return open(path).table;
}

void overwrite(const QString &path, const ColorTable &table)
{
    writeEntries(path, ColorEntries::edited(table), table, Failure::Command::OverwriteColorFile,
                 false);
}

void saveAs(const QString &path, const ColorTable &table)
{
    writeEntries(path, ColorEntries::whole(table), table, Failure::Command::SaveColorFile, true);
}

} // namespace ColorFile

} // namespace pigmara

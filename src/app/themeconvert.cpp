#include "app/themeconvert.h"

#include "editor/colorentries.h"
#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "platform/atomicreplace.h"
#include "platform/posixfile.h"
#include "platform/profileerror.h"
#include "profile/inidocument.h"
#include "theme/themefile.h"
#include "theme/themes.h"
#include "window/usertext.h"

#include <QCoreApplication>

namespace pigmara
{

namespace ThemeConvert
{
namespace
{

// The header the editor's export writes first, "// テキストエディタ色設定 Ver3" in code page 932,
// then a blank line: both editor lines import a file that starts so.
const QByteArray EditorHeader = QByteArrayLiteral(
    "// \x83\x65\x83\x4c\x83\x58\x83\x67\x83\x47\x83\x66\x83\x42\x83\x5e\x90\x46\x90\xdd\x92\xe8"
    " Ver3\r\n\r\n");

Outcome failed(const QString &message)
{
    return {false, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), message)};
}

// Thrown from the write's edit when a file is there and may not be replaced.
struct AlreadyThere {
};

// The whole colour file, as the editor's export makes it.
QByteArray colorFileOf(const ColorTable &table)
{
    IniDocument document = IniDocument::fromBytes(EditorHeader);
    document.write(ColorFile::Section, ColorEntries::whole(table));
    return document.bytes();
}

} // namespace

Outcome run(const QString &theme, const QString &out, Existing existing, Kinds kinds)
{
    // A name there already, a link to nothing included, is left alone before the theme is read.
    if (existing == Existing::Refuse && PosixFile::exists(out))
        return failed(UserText::convertedFileExists(out));
    try {
        const VsCodeColors::Scheme scheme =
            kinds == Kinds::VsCodeOnly ? Themes::fromVsCodeFile(theme) : Themes::fromFile(theme);
        for (const QString &file : scheme.files)
            if (ThemeFile::sameFile(out, file))
                return failed(UserText::convertedFileIsTheme(out, file));
        const QByteArray bytes = colorFileOf(VsCodeColors::table(scheme));
        // The edit sees what is there at the moment of the write: a file made by another
        // program meanwhile is refused then, not written over.
        replaceFile(out, [&](const QByteArray *old) {
            if (old && existing == Existing::Refuse)
                throw AlreadyThere();
            return bytes;
        });
        QString text = UserText::themeConverted(scheme.themeName, out);
        for (const VsCodeColors::LowContrast &note : scheme.lowContrast)
            text += UserText::lowContrastItem(note.item, note.text, note.back, note.ratio);
        return {true, text};
    } catch (const AlreadyThere &) {
        return failed(UserText::convertedFileExists(out));
    } catch (const ProfileError &e) {
        return failed(UserText::failure(EditorFileError(Failure::Command::SaveColorFile, e)));
    } catch (const Failure &e) {
        return failed(UserText::failure(e));
    }
}

} // namespace ThemeConvert

} // namespace pigmara

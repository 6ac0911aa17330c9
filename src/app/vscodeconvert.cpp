/*
 * Converts a VS Code theme into a colour file, handing back success or an EditorFileError alike as
 * an Outcome with its text.
 */
#include "app/vscodeconvert.h"

#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "theme/vscodecolors.h"
#include "window/usertext.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace VsCodeConvert
{
namespace
{

Outcome failed(const QString &message)
{
    return {false, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), message)};
}

} // namespace

Outcome run(const QString &theme, const QString &out, bool replace)
{
    const QFileInfo target(out);
    // exists() follows links, so a link to nothing counts as there only through isSymLink().
    if (!replace && (target.exists() || target.isSymLink()))
        return failed(UserText::convertedFileExists(out));
    try {
        // Read before saveAs: a theme that throws leaves out untouched.
        const VsCodeColors::Scheme scheme = VsCodeColors::fromFile(theme);
        ColorFile::saveAs(out, VsCodeColors::table(scheme));
        return {true, UserText::themeConverted(scheme.themeName, out)};
    } catch (const EditorFileError &e) {
        return failed(UserText::failure(e));
    }
}

} // namespace VsCodeConvert

/*
 * Reads an INI document for a command, turning a ProfileError into an EditorFileError that carries
 * the command.
 */
#include "editor/editorfileread.h"

#include "editor/editorfileerror.h"
#include "platform/profileerror.h"
#include "profile/inifile.h"

namespace pigmara
{

namespace EditorFileRead
{

IniDocument read(const QString &path, Failure::Command command)
{
    try {
        return IniFile::read(path);
    } catch (const ProfileError &e) {
        // An exception of another type passes through unchanged.
        throw EditorFileError(command, e);
    }
}

} // namespace EditorFileRead

} // namespace pigmara

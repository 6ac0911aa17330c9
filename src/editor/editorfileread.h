#pragma once

#include "model/failure.h"
#include "profile/inidocument.h"

#include <QString>

namespace pigmara
{

// Reads a colour file or sakura.ini for a command.
namespace EditorFileRead
{

// The file at path as read (IniFile::read). Throws EditorFileError of command, naming the file
// and the reason, when it cannot be read.
IniDocument read(const QString &path, Failure::Command command);

} // namespace EditorFileRead

} // namespace pigmara

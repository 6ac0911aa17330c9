#pragma once

#include "editor/editorfileerror.h"

#include <QString>

namespace pigmara
{

// A colour theme that cannot be used (of any kind the program reads); path() is the file at fault
// (for an include, the file that names the missing, looping or one too many).
class ThemeError : public EditorFileError
{
public:
    enum class Kind {
        Unreadable,  // missing or unreadable
        TooLarge,    // over the limit of a theme, alone or with what it includes
        NotJson,     // not JSON with comments, or not an object
        NoColors,    // neither editor colours nor token colours
        BadInclude,  // an include that is missing, leads back to a file on the way or is too deep
        Unsupported, // token colours kept in a file of another format
        NotTheme,    // an XML or YAML text that is broken, or not of a theme's form
    };
    ThemeError(Kind kind, const QString &path, const FailureReason &reason)
        : EditorFileError(Step::Read, path, reason, Command::LoadTheme), m_kind(kind)
    {
    }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace pigmara

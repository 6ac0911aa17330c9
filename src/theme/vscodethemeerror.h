#pragma once

#include "editor/editorfileerror.h"

#include <QString>

// A VS Code colour theme that cannot be used; path() is the file at fault (for an include, the
// file that names the missing or looping one).
class VsCodeThemeError : public EditorFileError
{
public:
    enum class Kind {
        Unreadable,  // missing or unreadable
        TooLarge,    // over VsCodeTheme::MaxFileSize
        NotJson,     // not JSON with comments, or not an object
        NoColors,    // neither editor colours nor token colours
        BadInclude,  // an include that is missing or leads back to a file on the way
        Unsupported, // token colours kept in a file of another format
    };
    VsCodeThemeError(Kind kind, const QString &path, const FailureReason &reason)
        : EditorFileError(Step::Read, path, reason, Command::LoadTheme), m_kind(kind)
    {
    }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

#pragma once

#include "editor/editorfileerror.h"

#include <QString>

// A VS Code colour theme that cannot be used. The message is the whole text of the message box
// and names the file at fault (for an include, the file that names the missing or looping one).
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
    VsCodeThemeError(Kind kind, const QString &path, const QString &message)
        : EditorFileError(message), m_kind(kind), m_path(path)
    {
    }
    Kind kind() const { return m_kind; }
    const QString &path() const { return m_path; }

private:
    Kind m_kind;
    QString m_path;
};

#pragma once

#include "model/failure.h"

// A profile file that could not be read or written, or text that cannot go into it. The message
// names the file and the reason, in Japanese.
class ProfileError : public Failure
{
public:
    enum class Kind { MissingFile, ReadFailed, WriteFailed, BadText };
    ProfileError(Kind kind, const QString &message) : Failure(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

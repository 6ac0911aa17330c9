#pragma once

#include "model/failure.h"

namespace pigmara
{

// A profile file that could not be read or written, or text that cannot go into it: the file,
// what was not done to it and why, as data (see Failure).
class ProfileError : public Failure
{
public:
    enum class Kind { MissingFile, ReadFailed, WriteFailed, BadText };
    ProfileError(Kind kind, Step step, const QString &path, const FailureReason &reason)
        : Failure(step, path, reason), m_kind(kind)
    {
    }
    // Text refused before any file is named.
    ProfileError(Kind kind, const FailureReason &reason) : Failure(reason), m_kind(kind) {}
    Kind kind() const { return m_kind; }

    static ProfileError readFailed(const QString &path, const FailureReason &reason)
    {
        return ProfileError(Kind::ReadFailed, Step::Read, path, reason);
    }
    static ProfileError writeFailed(const QString &path, const FailureReason &reason)
    {
        return ProfileError(Kind::WriteFailed, Step::Write, path, reason);
    }
    // The same failure as the write of path fails with it.
    ProfileError inWriteOf(const QString &path) const
    {
        return ProfileError(m_kind, Step::Write, path, reason());
    }

private:
    Kind m_kind;
};

} // namespace pigmara

#include "editor/sectionwrite.h"

#include "editor/colorsection.h"
#include "profile/atomicreplace.h"
#include "profile/posixfile.h"
#include "profile/profileerror.h"
#include "profile/textencoding.h"

#include <cerrno>

#include <sys/stat.h>

namespace SectionWrite
{
namespace
{

// What a write refuses before it opens anything, as every profile write does.
void checkWritablePath(const QString &path)
{
    using Code = FailureReason::Code;
    if (path.isEmpty())
        throw ProfileError::writeFailed(path, FailureReason::of(Code::NoFileNamed));
    struct stat status;
    if (::stat(PosixFile::encodeName(path).constData(), &status) != 0)
        return; // not there (yet): the write decides
    if (S_ISDIR(status.st_mode))
        throw ProfileError::writeFailed(path, FailureReason::system(EISDIR));
    if (!S_ISREG(status.st_mode))
        throw ProfileError::writeFailed(path, FailureReason::of(Code::NotRegularFile));
}

} // namespace

void write(const QString &path, const QList<IniSectionEntries> &sections,
           const IniFile::WhenMissing &missing)
{
    checkWritablePath(path);
    // Made again on the file's new content when another program changed it meanwhile.
    auto edit = [&](const QByteArray *old) {
        if (!old && !missing.create)
            throw ProfileError(ProfileError::Kind::MissingFile, Failure::Step::Write, path,
                               FailureReason::of(FailureReason::Code::FileNotFound));
        if (old) {
            if (const std::optional<FailureReason> why =
                    TextEncodingRules::unsupportedEncoding(*old))
                throw ProfileError::writeFailed(path, *why);
        }
        const QByteArray start = old || !missing.start ? QByteArray() : missing.start();
        try {
            return ColorSection::written(IniDocument::fromBytes(old ? *old : start), sections);
        } catch (const ProfileError &e) {
            throw e.inWriteOf(path);
        }
    };
    // Replaced even when the bytes come out the same: a file we may not write is reported now,
    // not found out at the first real edit.
    replaceFile(path, edit);
}

} // namespace SectionWrite

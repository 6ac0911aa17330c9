#pragma once

#include <functional>

namespace pigmara
{

// The steps of a write. A test can make any of them fail as the system would: the hook gets each
// step and returns an error number to fail it with, or 0 to let it run. LockFolder failing with
// ENOLCK is a folder whose file system has no locks (as through two views of one folder, where
// one's lock does not hold the other), with ETIMEDOUT one held by another writer all the time
// it is waited for. Commit comes
// just before the check that the file is unchanged (a hook may change the file there, as another
// program would); a failed KeepMetadata, or CreateTemporary failed with EACCES, sends the write in
// place, where KeepCopy keeps the copy of the old bytes and WriteInPlace writes the new ones;
// PutBack puts the old bytes of a write in place that was stopped half-way back. Exchange is the
// swap of the new file with the one read; failed with EINVAL it is a file system without that
// call (a FUSE view), and the file read is moved aside instead, then the new one put in its place.
enum class WriteStep {
    LockFolder,
    CreateTemporary,
    Write,
    Flush,
    KeepMetadata,
    Commit,
    KeepCopy,
    WriteInPlace,
    PutBack,
    Exchange
};
using WriteFault = std::function<int(WriteStep)>;

// For every write from now on; an empty hook: no failures.
void setWriteFault(WriteFault fault);
int injectedWriteFault(WriteStep step); // 0: let the step run

} // namespace pigmara

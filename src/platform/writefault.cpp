/*
 * Holds the one process-wide hook that can fail a write step.
 */
#include "platform/writefault.h"

namespace pigmara
{

namespace
{

WriteFault &writeFault()
{
    static WriteFault fault;
    return fault;
}

} // namespace

void setWriteFault(WriteFault fault)
{
    writeFault() = std::move(fault);
}

int injectedWriteFault(WriteStep step)
{
    // Calling an empty hook would throw.
    return writeFault() ? writeFault()(step) : 0;
}

} // namespace pigmara

#include "platform/posixfile.h"

#include <cerrno>

namespace pigmara
{

// The ownership of a descriptor, the same on both systems; each side closes it its own way.
namespace PosixFile
{

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            closeDescriptor(m_fd);
        m_fd = other.release();
    }
    return *this;
}

Descriptor::~Descriptor()
{
    if (m_fd >= 0) {
        const int saved = errno; // a close must not hide the error being reported
        closeDescriptor(m_fd);
        errno = saved;
    }
}

int Descriptor::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

} // namespace PosixFile

} // namespace pigmara

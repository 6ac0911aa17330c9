/*
 * Sends text through the C stream as locale-encoded bytes, flushed at once.
 */
#include "platform/console.h"

namespace pigmara
{

namespace Console
{

bool write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    // Without the flush, a full disk could go unnoticed behind buffering.
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) ==
               size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

} // namespace Console

} // namespace pigmara

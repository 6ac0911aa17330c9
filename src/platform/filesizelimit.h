#pragma once

#include <QtGlobal>

namespace pigmara
{

// Nothing the outside editor writes comes near this (its sakura.ini is about 100 KB): a larger
// file is refused, before it is read, so that a wrong choice never fills the memory.
constexpr qint64 MaxProfileFileSize = qint64(64) << 20;

} // namespace pigmara

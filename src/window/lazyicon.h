#pragma once

#include <QByteArray>
#include <QIcon>
#include <QSize>
#include <QString>

namespace pigmara
{

// An icon of one image that is read from its file only when something first asks for its
// pixels: the window's icon is set at start, but its first frame never draws it (nor does a
// desktop that takes no icons from the window), so decoding it then would only delay the frame.
// size is the image's own size, given so that nothing has to read the file to learn it.
QIcon lazyIcon(const QString &path, const QByteArray &format, QSize size);

} // namespace pigmara

#pragma once

#include "window/previewpainter.h"

#include <QStringList>

namespace pigmara
{

// The preview's sample in words, for a screen reader: one line per line of the sample, its text
// and each item it is drawn in with the colours it is drawn in.
namespace PreviewText
{

QStringList lines(const QList<PreviewPainter::SampleLine> &sample, const PreviewStyles &styles);

} // namespace PreviewText

} // namespace pigmara

/*
 * Turns the painter's sample lines into sentences: each code a line is drawn in is looked up in
 * the styles, worded with its colours and put after the line's number and text.
 */
#include "window/previewtext.h"

#include "model/coloritems.h"
#include "window/colorwords.h"
#include "window/usertext.h"

namespace pigmara
{

namespace PreviewText
{
namespace
{

QString colorWords(const QColor &color)
{
    // An invalid colour gives an empty string, which UserText::previewLooks leaves out.
    return color.isValid() ? ColorWords::code(color) + u' ' + ColorWords::name(color) : QString();
}

} // namespace

QStringList lines(const QList<PreviewPainter::SampleLine> &sample, const PreviewStyles &styles)
{
    QStringList said;
    for (qsizetype row = 0; row < sample.size(); ++row) {
        const PreviewPainter::SampleLine &line = sample[row];
        QStringList items;
        for (const QString &code : line.codes) {
            const int n = ColorItems::numberOfCode(code);
            // A code without an item number or a style is skipped, and the line is told with the
            // items that remain.
            const auto style = styles.constFind(code);
            if (!ColorItems::isItemNumber(n) || style == styles.constEnd())
                continue;
            items << UserText::previewItemLooks(
                UserText::itemName(n),
                UserText::previewLooks(colorWords(style->text), colorWords(style->back),
                                       style->bold, style->underline));
        }
        const QString text = line.text.trimmed();
        said << UserText::previewLine(int(row) + 1,
                                      text.isEmpty() ? UserText::previewMarks() : text, items);
    }
    return said;
}

} // namespace PreviewText

} // namespace pigmara

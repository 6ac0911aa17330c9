#include "window/previewstyle.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "window/bgrcolor.h"

namespace pigmara
{

namespace PreviewStyling
{

PreviewStyle style(const QString &code, const ColorRec &rec)
{
    const int n = ColorItems::numberOfCode(code);
    const ColorItems::Ignored ignored =
        ColorItems::isItemNumber(n) ? ColorItems::ignored(n) : ColorItems::Ignored{};
    const ColorRec read = EditorValue::editorForm(rec); // colours as the editor reads them
    PreviewStyle style;
    style.shown = ignored.dispForcedOn || EditorValue::isOn(rec.Disp);
    style.bold = !ignored.bold && EditorValue::isOn(rec.Hutoji);
    style.underline = !ignored.underline && EditorValue::isOn(rec.Kasen);
    if (!ignored.text)
        style.text = colorOfText(read.FontColor);
    if (!ignored.back)
        style.back = colorOfText(read.BackColor);
    return style;
}

PreviewStyles styles(const ColorTable &table)
{
    PreviewStyles all;
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        // A later item the colours do not hold is shown nowhere, as the window shows it.
        if (ColorItems::isLater(n) && !table.isPresent(n))
            continue;
        all.insert(ColorItems::code(n), style(ColorItems::code(n), table(n)));
    }
    return all;
}

} // namespace PreviewStyling

} // namespace pigmara

/*
 * Builds the drawn look on a copy in the editor's form, so forced flags and borrowed colours never
 * reach the table.
 */
#include "model/editorview.h"

#include "model/editorvalue.h"

namespace pigmara
{

namespace EditorView
{

ColorRec shown(const ColorTable &table, int n)
{
    ColorRec rec = EditorValue::editorForm(table(n));
    const ColorItems::Ignored ignored = ColorItems::ignored(n);
    const QString off = QStringLiteral("0");
    if (ignored.dispForcedOn)
        rec.Disp = QStringLiteral("1");
    if (ignored.bold)
        rec.Hutoji = off;
    if (ignored.underline)
        rec.Kasen = off;
    if (ignored.text || ignored.back) {
        // Item 1 is TXT; its record is read directly, not through shown, so no call leads to
        // another.
        const ColorRec text = EditorValue::editorForm(table(1));
        if (ignored.text)
            rec.FontColor = text.FontColor;
        if (ignored.back)
            rec.BackColor = text.BackColor;
    }
    return rec;
}

} // namespace EditorView

} // namespace pigmara

/*
 * Words colour records for a question: of() brings a record into the editor's form and then words
 * its fields, and bothSides() uses it for each side of an item.
 */
#include "window/settingswords.h"

#include "model/coloritems.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "model/failure.h"
#include "window/bgrcolor.h"
#include "window/colorwords.h"
#include "window/usertext.h"

namespace pigmara
{

namespace
{

// A colour text as its colour's code; one that is no colour as it stands.
QString colorWords(const QString &text)
{
    try {
        return ColorWords::code(colorOfText(text));
    } catch (const TypeError &) {
        return text;
    }
}

} // namespace

namespace SettingsWords
{

QString of(const ColorRec &record)
{
    // The words come from read and not from record, so two spellings with the same editor form are
    // told alike.
    const ColorRec read = EditorValue::editorForm(record);
    return UserText::itemSettings(EditorValue::isOn(read.Disp), colorWords(read.FontColor),
                                  colorWords(read.BackColor), EditorValue::isOn(read.Hutoji),
                                  EditorValue::isOn(read.Kasen));
}

QStringList bothSides(const QList<ChangedWrite::BothSides> &items)
{
    QStringList lines;
    // An item the file lacks gets an empty string, which bothSidesLine words as not being there.
    for (const ChangedWrite::BothSides &item : items)
        lines << UserText::bothSidesLine(UserText::itemName(item.item), of(item.here),
                                         item.presentThere ? of(item.there) : QString());
    return lines;
}

} // namespace SettingsWords

} // namespace pigmara

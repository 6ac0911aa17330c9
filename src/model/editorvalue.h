#pragma once

#include "model/colorrec.h"

#include <QList>
#include <QString>

#include <utility>

namespace pigmara
{

// How the outside editor reads an item's value and writes one back: the one place that decides
// what a flag text means and what a value text stands for. Its 2.x line reads a value with
// "%d,%d,%06x,%06x,%d" into zeros and writes "%d,%d,%06x,%06x,%d" with each flag 0 or 1.
namespace EditorValue
{

// The fields of a value in file order.
enum Field { Disp, Hutoji, FontColor, BackColor, Kasen, FieldCount };

// A flag is on when the editor reads a whole number other than 0 at its start (blanks, a sign,
// digits): "1", "01", " 2" and "-1" are on; "0", "", "x" are off.
bool isOn(const QString &flag);

// What the editor takes from one value text.
struct Reading {
    ColorRec rec; // in the editor's form: flags "0" or "1", colours six lower-case digits
    // Fields read before the first one the editor could not read; that one and all after it
    // are 0. FieldCount when every field was read.
    int fieldsRead = FieldCount;
    QString unreadable;  // the text where reading stopped; empty when the value had ended
    QString ignoredTail; // what follows the fifth field, which the editor never looks at
    QList<std::pair<Field, QString>> flagsTakenAsOn; // flags with a number other than 0 and 1
    // Colours written with a sign or "0x", as written: rec holds the colour the editor takes.
    QList<std::pair<Field, QString>> colorsReadAs;
    // Whether the editor takes the value as written: each field read, nothing after them, no
    // flag other than 0 or 1, no colour with a sign or prefix. Blanks it skips and the case of
    // hexadecimal digits do not count.
    bool readAsWritten() const
    {
        return fieldsRead == FieldCount && ignoredTail.isEmpty() && flagsTakenAsOn.isEmpty() &&
               colorsReadAs.isEmpty();
    }
    // Whether it differs in more than the text after the fifth field.
    bool readOtherwiseBeforeTail() const
    {
        return fieldsRead < FieldCount || !flagsTakenAsOn.isEmpty() || !colorsReadAs.isEmpty();
    }
    friend bool operator==(const Reading &, const Reading &) = default;
};
Reading read(const QString &value);
// The record read() gives, into rec, and whether the editor takes the value as written
// (Reading::readAsWritten), without the notes of how it reads it otherwise.
bool readRecord(const QString &value, ColorRec &rec);

// A record as the editor holds it after reading its fields one by one: each flag "1" when on,
// else "0"; each colour as its "%06x" reads it (up to six characters after blanks, a sign and
// "0x" among them; 0 when it has no digit) as six lower-case digits.
ColorRec editorForm(const ColorRec &rec);
// The value the editor would write for the record: editorForm joined with commas.
QString text(const ColorRec &rec);

} // namespace EditorValue

} // namespace pigmara

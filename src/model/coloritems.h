#pragma once

#include <QString>

// The 35 colour items of the outside editor, in the order of the window's list.
// Item numbers run from 1 to 35; every pass over all items goes in that order.
namespace ColorItems
{

constexpr int Count = 35;

bool isItemNumber(int n);
// Throws RangeError unless n is 1 to 35.
void requireItemNumber(int n);
// Each of these throws RangeError outside 1 to 35.
QString code(int n);      // "TXT" … "MRK": the text between "C[" and "]" in the file keys
QString name(int n);      // "テキスト" …: shown in the list and in the editor panel
QString labelName(int n); // "lbl" + code: the object name of the item's label
QString key(int n);       // "C[" + code + "]"

// The item number of a code, or 0 when no item has it.
int numberOfCode(const QString &code);

} // namespace ColorItems

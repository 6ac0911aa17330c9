#pragma once

#include "model/colorrec.h"

#include <QString>
#include <QStringView>

namespace pigmara
{

// Every colour item of the outside editor's 2.x line, 57 of them.
//
// Items 1 to 35 are the first list, in the order of the window's first list: the items the
// editor has had since 1.3.5.4, with this program's captions. Items 36 to 57 are the later
// items (from 1.5.1 on), in the editor's own order, with the editor's names. Every pass over
// the items goes in number order.
namespace ColorItems
{

constexpr int Count = 35;                    // the first list, items 1 to 35
constexpr int LaterCount = 22;               // the later items, 36 to 57
constexpr int AllCount = Count + LaterCount; // every item

bool isItemNumber(int n); // 1 to 57
bool isLater(int n);      // 36 to 57
// Throws RangeError unless n is 1 to 57.
void requireItemNumber(int n);
// Each of these throws RangeError outside 1 to 57.
QString code(int n);       // "TXT" … "PGV": the text between "C[" and "]" in the file keys
QString name(int n);       // "テキスト" …: shown in the lists and in the editor panel
QString labelName(int n);  // "lbl" + code: the object name of the item's label
QString key(int n);        // "C[" + code + "]"
int editorPosition(int n); // where the editor's own list has the item: 1 (TXT) to 57 (PGV)
// What the editor gives the item when nothing sets it, in the file form
// Disp,Hutoji,FontColor,BackColor,Kasen.
QString defaultValue(int n);
ColorRec defaultRecord(int n);

// What the editor forces or never uses for an item after reading it, whatever its file says.
struct Ignored {
    bool dispForcedOn = false; // always shown
    bool bold = false;         // bold forced off
    bool underline = false;    // underline forced off
    bool text = false;         // the text colour is not used
    bool back = false;         // the background colour is not used
    friend bool operator==(const Ignored &, const Ignored &) = default;
};
Ignored ignored(int n);

// The item number of a code, exactly as the editor spells it, or 0 when no item has it.
int numberOfCode(QStringView code);
int numberOfCode(QLatin1StringView code);

} // namespace ColorItems

} // namespace pigmara

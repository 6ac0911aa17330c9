#pragma once

#include "model/colorrec.h"

#include <QString>

namespace pigmara
{

// What the editor gives what nothing else sets: an item's built-in default colours (the item
// catalogue's defaults; the panel starts from these for an item that the colours lack), and a
// type's name.
namespace EditorDefaults
{

// The types the editor has built in, 0 to 16: one of them that sakura.ini holds no section of
// keeps its built-in colours; a later one is a copy of 基本.
constexpr int BuiltInTypeCount = 17;

// Throws RangeError outside 1 to 57.
ColorRec color(int n);

// The name the editor gives type t (0 to 59) when its sakura.ini names none: below 17 the name
// of its built-in type of that number (基本, テキスト, …, 設定ファイル), from 17 on "設定" and the
// number, the name of the copy of 基本 it makes there.
QString typeName(int t);

} // namespace EditorDefaults

} // namespace pigmara

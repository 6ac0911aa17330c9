/*
 * Answers from fixed data alone: colours are passed on from the item catalogue, and type names
 * come from a table indexed by type number, or are built from the number past its end.
 */
#include "editor/editordefaults.h"

#include "model/coloritems.h"

#include <array>

namespace pigmara
{

namespace EditorDefaults
{

ColorRec color(int n)
{
    return ColorItems::defaultRecord(n);
}

} // namespace EditorDefaults

namespace
{

// The editor's built-in types, in their numbers' order.
const std::array<const char16_t *, EditorDefaults::BuiltInTypeCount> BuiltInTypes{
    u"基本",           u"テキスト",    u"C/C++",      u"HTML",   u"PL/SQL",
    u"COBOL",          u"Java",        u"アセンブラ", u"AWK",    u"MS-DOSバッチファイル",
    u"Pascal",         u"TeX",         u"Perl",       u"Python", u"Visual Basic",
    u"リッチテキスト", u"設定ファイル"};

} // namespace

QString EditorDefaults::typeName(int t)
{
    // Both bounds are tested before the cast to an index, so a negative t takes the numbered form
    // too: 16 gives 設定ファイル, 17 gives 設定17.
    if (t >= 0 && t < int(BuiltInTypes.size()))
        return QString::fromUtf16(BuiltInTypes[std::size_t(t)]);
    return QStringLiteral("設定%1").arg(t);
}

} // namespace pigmara

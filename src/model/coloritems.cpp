/*
 * Holds one fixed table of the colour items and answers for an item by its number, which is its
 * row counted from 1. Two more tables are derived from it: packed codes sorted at compile time,
 * for finding a number from a code, and keys and default records made at first use. Functions that
 * fetch an item's data check the number first and throw RangeError, while the lookup by code
 * answers 0 for a code it does not know.
 */
#include "model/coloritems.h"

#include "model/colortext.h"
#include "model/failure.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace pigmara
{

namespace ColorItems
{
namespace
{

// What the editor ignores, as the letters of a short text: d display forced on, b no bold,
// u no underline, t no text colour, k no background.
struct Item {
    // Must be three ASCII characters and differ from row to row: packedCode gives 0 for a
    // non-ASCII one, and of two equal codes the lookup could find only one.
    const char *code;
    const char16_t *name;
    // The item's place in the editor's own order, which is not its number here: URL is item 20 but
    // has position 32.
    int editorPosition;
    // Must be a value ColorText::splitValue can read, since texts() dereferences its result
    // without a test.
    const char *defaultValue;
    const char *ignored;
};

// The order of the rows is the numbering: inserting or moving one changes the numbers of the rows
// after it, and isLater relies on the first list filling exactly the first Count rows. A row too
// few does not compile either, because sortedCodes would then read a null code in a constant
// expression.
constexpr std::array<Item, AllCount> items{{
    // The first list.
    {"TXT", u"テキスト", 1, "1,0,000000,f0fbff,0", "dbu"},
    {"RUL", u"ルーラー", 2, "1,0,000000,efefef,0", "bu"},
    {"UND", u"カーソル行アンダーライン", 6, "1,0,ff0000,f0fbff,0", "kbu"},
    {"LNO", u"行番号", 9, "1,0,ff0000,efefef,0", ""},
    {"MOD", u"行番号(変更行)", 10, "1,1,ff0000,efefef,0", ""},
    {"TAB", u"TAB記号", 12, "1,0,808080,f0fbff,0", ""},
    {"SPC", u"半角空白", 13, "0,0,c0c0c0,f0fbff,0", ""},
    {"ZEN", u"日本語空白", 14, "1,0,c0c0c0,f0fbff,0", ""},
    {"CTL", u"コントロールコード", 15, "1,0,00ffff,f0fbff,0", ""},
    {"EOL", u"改行記号", 16, "1,0,ff8000,f0fbff,0", ""},
    {"RAP", u"折り返し記号", 17, "1,0,ff00ff,f0fbff,0", ""},
    {"EOF", u"EOF記号", 19, "1,0,ffff00,000000,0", ""},
    {"NUM", u"半角数値", 20, "0,0,0000eb,f0fbff,0", ""},
    {"FND", u"検索文字列", 23, "1,0,000000,00ffff,0", ""},
    {"KW1", u"強調キーワード1", 33, "1,0,ff0000,f0fbff,0", ""},
    {"KW2", u"強調キーワード2", 34, "1,0,0080ff,f0fbff,0", ""},
    {"CMT", u"コメント", 28, "1,0,008000,f0fbff,0", ""},
    {"SQT", u"シングルクォーテーション文字列", 29, "1,0,808040,f0fbff,0", ""},
    {"WQT", u"ダブルクォーテーション文字列", 30, "1,0,400080,f0fbff,0", ""},
    {"URL", u"URL", 32, "1,0,ff0000,f0fbff,1", ""},
    {"RK1", u"正規表現キーワード1", 43, "0,0,ff0000,f0fbff,0", ""},
    {"RK2", u"正規表現キーワード2", 44, "0,0,ff0000,f0fbff,0", ""},
    {"RK3", u"正規表現キーワード3", 45, "0,0,ff0000,f0fbff,0", ""},
    {"RK4", u"正規表現キーワード4", 46, "0,0,ff0000,f0fbff,0", ""},
    {"RK5", u"正規表現キーワード5", 47, "0,0,ff0000,f0fbff,0", ""},
    {"RK6", u"正規表現キーワード6", 48, "0,0,ff0000,f0fbff,0", ""},
    {"RK7", u"正規表現キーワード7", 49, "0,0,ff0000,f0fbff,0", ""},
    {"RK8", u"正規表現キーワード8", 50, "0,0,ff0000,f0fbff,0", ""},
    {"RK9", u"正規表現キーワード9", 51, "0,0,ff0000,f0fbff,0", ""},
    {"RKA", u"正規表現キーワード10", 52, "0,0,ff0000,f0fbff,0", ""},
    {"DFA", u"DIFF差分表示(追加)", 53, "1,0,d20000,ffd0a2,0", ""},
    {"DFC", u"DIFF差分表示(変更)", 54, "1,0,006f00,c0fdbd,0", ""},
    {"DFD", u"DIFF差分表示(削除)", 55, "1,0,006ad5,ace9ff,0", ""},
    {"BRC", u"対括弧の強調表示", 21, "0,1,000080,f0fbff,0", ""},
    {"MRK", u"ブックマーク", 56, "1,0,f0fbff,c08000,0", ""},
    // The later items, in the editor's order.
    {"CAR", u"カーソル", 3, "1,0,000000,f0fbff,0", "dkbu"},
    {"IME", u"カーソル(IME ON)", 4, "1,0,0000ff,f0fbff,0", "kbu"},
    {"CBK", u"カーソル行の背景色", 5, "0,0,000000,80ffff,0", "tbu"},
    {"CVL", u"カーソル位置縦線", 7, "0,0,ff8080,f0fbff,0", "ku"},
    {"NOT", u"ノート線", 8, "0,0,ffc0c0,f0fbff,0", "kbu"},
    {"EBK", u"偶数行の背景色", 11, "0,0,000000,f3f3f3,0", "tbu"},
    {"VER", u"指定桁縦線", 18, "0,0,c0c0c0,f0fbff,0", ""},
    {"SEL", u"選択範囲", 22, "1,0,c56a31,c56a31,0", ""},
    {"FN2", u"検索文字列2", 24, "1,0,000000,ffffa0,0", ""},
    {"FN3", u"検索文字列3", 25, "1,0,000000,99ff99,0", ""},
    {"FN4", u"検索文字列4", 26, "1,0,000000,9999ff,0", ""},
    {"FN5", u"検索文字列5", 27, "1,0,000000,ff66ff,0", ""},
    {"HDC", u"ヒアドキュメント", 31, "0,0,400080,f0fbff,0", ""},
    {"KW3", u"強調キーワード3", 35, "1,0,0080ff,f0fbff,0", ""},
    {"KW4", u"強調キーワード4", 36, "1,0,0080ff,f0fbff,0", ""},
    {"KW5", u"強調キーワード5", 37, "1,0,0080ff,f0fbff,0", ""},
    {"KW6", u"強調キーワード6", 38, "1,0,0080ff,f0fbff,0", ""},
    {"KW7", u"強調キーワード7", 39, "1,0,0080ff,f0fbff,0", ""},
    {"KW8", u"強調キーワード8", 40, "1,0,0080ff,f0fbff,0", ""},
    {"KW9", u"強調キーワード9", 41, "1,0,0080ff,f0fbff,0", ""},
    {"KWA", u"強調キーワード10", 42, "1,0,0080ff,f0fbff,0", ""},
    {"PGV", u"表示範囲(ミニマップ)", 57, "1,0,f0fbff,ffe6be,0", "tbu"},
}};

// The check comes before the subtraction: for 0, n - 1 turned into a size_t would be a huge index.
const Item &item(int n)
{
    requireItemNumber(n);
    return items[std::size_t(n - 1)];
}

// A code of three ASCII characters as one number, its first character highest; 0 for any other
// text.
constexpr quint32 packedCode(char16_t a, char16_t b, char16_t c)
{
    // "TXT" is 0x54, 0x58, 0x54 and packs to 0x545854. A zero character is refused too, so 0 can
    // stand for "no code".
    return a < 0x80 && b < 0x80 && c < 0x80 && a && b && c ? quint32(a) << 16 | quint32(b) << 8 | c
                                                           : 0;
}

// Pairs a code with its item number, because sorting by code loses the row position.
struct CodeNumber {
    quint32 code;
    int n;
};

// Every item's packed code with its number, in order of the codes: a lookup makes no text.
constexpr std::array<CodeNumber, AllCount> sortedCodes()
{
    std::array<CodeNumber, AllCount> codes{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char *code = items[i].code;
        codes[i] = {packedCode(char16_t(code[0]), char16_t(code[1]), char16_t(code[2])),
                    int(i) + 1};
    }
    std::sort(codes.begin(), codes.end(),
              [](const CodeNumber &a, const CodeNumber &b) { return a.code < b.code; });
    return codes;
}

// lower_bound in numberOfCode needs this ascending order.
constexpr std::array<CodeNumber, AllCount> codeNumbers = sortedCodes();

// Texts asked for on every load, made once.
struct Texts {
    std::array<QString, AllCount> keys;
    std::array<ColorRec, AllCount> defaults;
};

// Built on the first call and kept until the program ends; C++ makes the initialisation of a local
// static safe across threads. Item n is at n - 1, as in items.
const Texts &texts()
{
    static const Texts made = [] {
        Texts t;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Gives "C[TXT]" for the first item.
            t.keys[i] = QLatin1StringView("C[") + QLatin1StringView(items[i].code) + u']';
            t.defaults[i] = *ColorText::splitValue(QString::fromLatin1(items[i].defaultValue));
        }
        return t;
    }();
    return made;
}

// An empty list of letters has none, so an item with "" ignores nothing.
bool has(const char *letters, char letter)
{
    for (const char *c = letters; *c; ++c) {
        if (*c == letter)
            return true;
    }
    return false;
}

} // namespace

bool isItemNumber(int n)
{
    return n >= 1 && n <= AllCount;
}

bool isLater(int n)
{
    // False for numbers outside the table as well, so it can be asked without a check first.
    return n > Count && n <= AllCount;
}

void requireItemNumber(int n)
{
    if (!isItemNumber(n))
        throw RangeError(
            FailureReason::outOfRange(FailureReason::Code::ItemOutOfRange, n, AllCount));
}

QString code(int n)
{
    return QString::fromLatin1(item(n).code);
}

QString name(int n)
{
    return QString::fromUtf16(item(n).name);
}

QString labelName(int n)
{
    return QStringLiteral("lbl") + code(n);
}

QString key(int n)
{
    // This index does not go through item(), so the range has to be checked here.
    requireItemNumber(n);
    return texts().keys[std::size_t(n - 1)];
}

int editorPosition(int n)
{
    return item(n).editorPosition;
}

QString defaultValue(int n)
{
    // The text as it stands in the table; defaultRecord gives the same default already split.
    return QString::fromLatin1(item(n).defaultValue);
}

ColorRec defaultRecord(int n)
{
    requireItemNumber(n);
    return texts().defaults[std::size_t(n - 1)];
}

Ignored ignored(int n)
{
    // For CAR, "dkbu" sets dispForcedOn, back, bold and underline and leaves text false.
    const char *letters = item(n).ignored;
    Ignored what;
    what.dispForcedOn = has(letters, 'd');
    what.bold = has(letters, 'b');
    what.underline = has(letters, 'u');
    what.text = has(letters, 't');
    what.back = has(letters, 'k');
    return what;
}

int numberOfCode(QStringView code)
{
    // Tested before the three characters are indexed; a shorter or longer text is no code.
    if (code.size() != 3)
        return 0;
    // Letter case counts: "txt" packs to 0x747874, not to the number of "TXT".
    const quint32 packed = packedCode(code[0].unicode(), code[1].unicode(), code[2].unicode());
    const auto at = std::lower_bound(
        codeNumbers.begin(), codeNumbers.end(), packed,
        [](const CodeNumber &entry, quint32 value) { return entry.code < value; });
    // lower_bound gives the first entry not below packed, which may be another item's or the end,
    // so equality is tested as well. "KW1" finds its entry and returns 15.
    return packed != 0 && at != codeNumbers.end() && at->code == packed ? at->n : 0;
}

int numberOfCode(QLatin1StringView code)
{
    // Widens the text into a temporary QString, which lives until the call returns; unlike the
    // overload above, this one does make a text.
    return numberOfCode(QStringView(QString(code)));
}

} // namespace ColorItems

} // namespace pigmara

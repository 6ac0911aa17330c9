#include "model/coloritems.h"

#include "model/failure.h"

#include <array>

namespace ColorItems
{
namespace
{

struct Item {
    const char *code;
    const char16_t *name;
};

constexpr std::array<Item, Count> items{{
    {"TXT", u"テキスト"},
    {"RUL", u"ルーラー"},
    {"UND", u"カーソル行アンダーライン"},
    {"LNO", u"行番号"},
    {"MOD", u"行番号(変更行)"},
    {"TAB", u"TAB記号"},
    {"SPC", u"半角空白"},
    {"ZEN", u"日本語空白"},
    {"CTL", u"コントロールコード"},
    {"EOL", u"改行記号"},
    {"RAP", u"折り返し記号"},
    {"EOF", u"EOF記号"},
    {"NUM", u"半角数値"},
    {"FND", u"検索文字列"},
    {"KW1", u"強調キーワード1"},
    {"KW2", u"強調キーワード2"},
    {"CMT", u"コメント"},
    {"SQT", u"シングルクォーテーション文字列"},
    {"WQT", u"ダブルクォーテーション文字列"},
    {"URL", u"URL"},
    {"RK1", u"正規表現キーワード1"},
    {"RK2", u"正規表現キーワード2"},
    {"RK3", u"正規表現キーワード3"},
    {"RK4", u"正規表現キーワード4"},
    {"RK5", u"正規表現キーワード5"},
    {"RK6", u"正規表現キーワード6"},
    {"RK7", u"正規表現キーワード7"},
    {"RK8", u"正規表現キーワード8"},
    {"RK9", u"正規表現キーワード9"},
    {"RKA", u"正規表現キーワード10"},
    {"DFA", u"DIFF差分表示(追加)"},
    {"DFC", u"DIFF差分表示(変更)"},
    {"DFD", u"DIFF差分表示(削除)"},
    {"BRC", u"対括弧の強調表示"},
    {"MRK", u"ブックマーク"},
}};

const Item &item(int n)
{
    requireItemNumber(n);
    return items[n - 1];
}

} // namespace

bool isItemNumber(int n)
{
    return n >= 1 && n <= Count;
}

void requireItemNumber(int n)
{
    if (!isItemNumber(n))
        throw RangeError(QStringLiteral("項目番号 %1 は範囲外です。(1～%2)").arg(n).arg(Count));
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
    // Made in one piece: a colour file's load asks for all 35.
    const QLatin1StringView itemCode(item(n).code);
    QString text;
    text.reserve(itemCode.size() + 3);
    text.append(QLatin1StringView("C[")).append(itemCode).append(u']');
    return text;
}

int numberOfCode(const QString &code)
{
    for (int n = 1; n <= Count; ++n) {
        if (code == QLatin1String(items[n - 1].code))
            return n;
    }
    return 0;
}

} // namespace ColorItems

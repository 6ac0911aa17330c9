#include "editor/colorsection.h"

#include "editor/editordefaults.h"
#include "model/editorvalue.h"

#include <array>
#include <optional>
#include <utility>

namespace ColorSection
{
namespace
{

const int Caret = ColorItems::numberOfCode(QStringLiteral("CAR"));

// "C[" (either case) … "]".
bool isColorKey(QStringView key)
{
    return key.size() >= 3 && (key[0] == u'C' || key[0] == u'c') && key[1] == u'[' &&
           key.back() == u']';
}

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The item of a colour key "C[code]", its code matched with ASCII case ignored, as the reads
// match it; 0 for any other key, and for a code no item has. A code with another character is
// never an item's, even one that upper-cases to it (the long s to S): such a line is kept as it
// is.
int itemOfKey(QStringView key)
{
    if (!isColorKey(key))
        return 0;
    const QStringView code = key.sliced(2, key.size() - 3);
    if (code.size() != 3 || !isAscii(code))
        return 0;
    std::array<char16_t, 3> upper{};
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char16_t c = code[qsizetype(i)].unicode();
        upper[i] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    }
    return ColorItems::numberOfCode(QStringView(upper.data(), 3));
}

} // namespace

Read read(const IniDocument &document, const QString &section)
{
    Read result;
    // Each item's value: the value of the first line of its key, ASCII case ignored, as a read
    // of the item's key finds it (a key with other characters is never that line).
    std::array<std::optional<QString>, ColorItems::AllCount> values;
    QList<ColorTable::SourceKey> order;
    order.reserve(ColorItems::AllCount);
    document.visitEntries(section, u"C[", [&](QStringView key, const QString &value) {
        if (!isColorKey(key))
            return;
        if (const int n = itemOfKey(key)) {
            order.append({n, {}, {}});
            if (isAscii(key))
                values[std::size_t(n - 1)] = value;
        } else {
            order.append({0, key.toString(), {}});
        }
    });
    for (ColorTable::SourceKey &key : order) {
        // Read by the key as listed, as a copy writes it back.
        if (key.item == 0)
            key.value = document.read(section, key.key, QString());
    }
    result.table.setSourceKeys(order);
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        const std::optional<QString> &value = values[std::size_t(n - 1)];
        if (!value) {
            result.table(n) = EditorDefaults::color(n);
            // Without its own key the caret takes the text colour, as the editor sets it.
            if (n == Caret)
                result.table(n).FontColor = result.table(1).FontColor;
            result.table.setPresent(n, false);
            if (!ColorItems::isLater(n))
                result.missing.append(n);
            continue;
        }
        result.table.setPresent(n, true);
        result.table.setSourceText(n, value);
        // How the editor reads the value otherwise is looked at only when it does.
        if (!EditorValue::readRecord(*value, result.table(n)))
            result.readOtherwise.append({n, *value, EditorValue::read(*value)});
    }
    return result;
}

} // namespace ColorSection

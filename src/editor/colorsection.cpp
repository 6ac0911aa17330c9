#include "editor/colorsection.h"

#include "editor/editordefaults.h"
#include "editor/editorprofile.h"
#include "model/editorvalue.h"

#include <QSet>

#include <array>
#include <optional>
#include <utility>

namespace pigmara
{

namespace ColorSection
{
namespace
{

const int Caret = ColorItems::numberOfCode(QStringLiteral("CAR"));

// The item whose key is exactly this, as the editor compares keys; 0 for any other.
int itemOfExactKey(QStringView key)
{
    if (key.size() != 6 || !key.startsWith(u"C[") || !key.endsWith(u']'))
        return 0;
    return ColorItems::numberOfCode(key.sliced(2, 3));
}

// The item a key names with ASCII case ignored and blanks around it trimmed, as a reader that
// folds and trims would take it; 0 for none. A code with another character never names one.
int itemOfNearKey(QStringView key)
{
    const QStringView k = key.trimmed();
    if (k.size() != 6 || k[1] != u'[' || (k[0] != u'C' && k[0] != u'c') || k[5] != u']')
        return 0;
    std::array<char16_t, 3> upper{};
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char16_t c = k[qsizetype(i) + 2].unicode();
        if (c >= 0x80)
            return 0;
        upper[i] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    }
    return ColorItems::numberOfCode(QStringView(upper.data(), 3));
}

// A key that looks like a colour key, "C[" … "]" in either case and after blanks: kept with
// the scheme so that a copy holds it as written.
bool looksLikeColorKey(QStringView key)
{
    const QStringView k = key.trimmed();
    return k.size() >= 3 && (k[0] == u'C' || k[0] == u'c') && k[1] == u'[' && k.back() == u']';
}

} // namespace

Read read(const IniDocument &document, const QString &section)
{
    Read result;
    const EditorProfile profile(document);
    result.hasSection = profile.hasSection(section);
    // Each item's value: the value of the first line of its exact key.
    std::array<std::optional<QString>, ColorItems::AllCount> values;
    QList<ColorTable::SourceKey> order;
    order.reserve(ColorItems::AllCount);
    QList<ReadOtherwise> nearKeys;
    QSet<QString> otherKeys;
    profile.visitEntries(section, u"C[", [&](const QString &key, const QString &value) {
        if (!looksLikeColorKey(key))
            return;
        if (const int n = itemOfExactKey(key)) {
            order.append({n, {}, {}});
            std::optional<QString> &slot = values[std::size_t(n - 1)];
            if (!slot)
                slot = value;
            return;
        }
        if (const int n = itemOfNearKey(key))
            nearKeys.append({n, key, {}, ReadOtherwise::Kind::NearKey, {}});
        // Kept as read, the first line of its name (the one a read of the name finds).
        if (!otherKeys.contains(key)) {
            otherKeys.insert(key);
            order.append({0, key, value});
        }
    });
    result.table.setSourceKeys(order);
    ReadOtherwise textAfter{0, {}, {}, ReadOtherwise::Kind::TextAfterValue, {}};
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
        if (EditorValue::readRecord(*value, result.table(n)))
            continue;
        EditorValue::Reading reading = EditorValue::read(*value);
        if (!reading.ignoredTail.isEmpty()) {
            if (textAfter.items.isEmpty()) {
                textAfter.item = n;
                textAfter.value = reading.ignoredTail;
            }
            textAfter.items.append(n);
        }
        if (reading.readOtherwiseBeforeTail())
            result.readOtherwise.append({n, *value, std::move(reading)});
    }
    if (!textAfter.items.isEmpty())
        result.readOtherwise.append(std::move(textAfter));
    result.readOtherwise += nearKeys;
    for (const QString &line : profile.nearSectionLines(section))
        result.readOtherwise.append({0, line, {}, ReadOtherwise::Kind::NearSection, {}});
    return result;
}

QByteArray written(const IniDocument &document, const QList<IniSectionEntries> &sections)
{
    return EditorProfile::written(document, sections);
}

} // namespace ColorSection

} // namespace pigmara

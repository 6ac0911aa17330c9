/*
 * Tries a typed colour as bare digits, as # with six or three digits and then as a name, and
 * returns the first match in blue-green-red order.
 */
#include "window/typedcolor.h"

#include <QColor>

#include <algorithm>

namespace pigmara
{

namespace
{

// True for an empty text, so callers check the size first.
bool hexDigits(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

} // namespace

namespace TypedColor
{

std::optional<QString> colorText(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.size() == 6 && hexDigits(text))
        return text;
    const auto editorOrder = [](const QString &rgb) {
        // ff8800 becomes 00, 88, ff: 0088ff.
        return rgb.mid(4, 2) + rgb.mid(2, 2) + rgb.mid(0, 2);
    };
    if (text.size() == 7 && text.front() == u'#' && hexDigits(QStringView(text).mid(1)))
        return editorOrder(text.mid(1).toLower());
    if (text.size() == 4 && text.front() == u'#' && hexDigits(QStringView(text).mid(1))) {
        // #rgb: each digit twice, as the web reads it.
        QString rgb;
        // #f80 grows to ff8800 before it is reordered.
        for (const QChar c : QStringView(text).mid(1))
            rgb += QString(2, c.toLower());
        return editorOrder(rgb);
    }
    // A colour of the web by its name ("red", "teal"), in any case; never "transparent".
    const bool letters = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    // Qt accepts "transparent" as a name, but HexRgb drops the alpha and would make it black.
    // Letters alone are let through because isValidColorName also takes # forms of other lengths.
    if (letters && text.compare(QLatin1String("transparent"), Qt::CaseInsensitive) != 0 &&
        QColor::isValidColorName(text)) {
        const QColor named = QColor::fromString(text);
        return editorOrder(named.name(QColor::HexRgb).mid(1));
    }
    return std::nullopt;
}

} // namespace TypedColor

} // namespace pigmara

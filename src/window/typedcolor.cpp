/*
 * Accepts a typed colour in one of two forms and gives it as six digits in blue-green-red order.
 */
#include "window/typedcolor.h"

namespace
{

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
    if (text.size() == 7 && text.front() == u'#' && hexDigits(QStringView(text).mid(1))) {
        const QString rgb = text.mid(1).toLower();
        // The pairs swap ends: "#FF8800" becomes "ff8800", then "00" + "88" + "ff", which is
        // "0088ff".
        return rgb.mid(4, 2) + rgb.mid(2, 2) + rgb.mid(0, 2);
    }
    return std::nullopt;
}

} // namespace TypedColor

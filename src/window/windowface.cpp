#include "window/windowface.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace pigmara
{

std::optional<QString> firstInstalledFamily(const QStringList &families)
{
    const auto present = std::find_if(families.begin(), families.end(), [](const QString &f) {
        return QFontDatabase::hasFamily(f);
    });
    return present != families.end() ? std::optional<QString>(*present) : std::nullopt;
}

QFont windowFace(QFont base)
{
    const QStringList families{QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                               QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"),
                               QStringLiteral("MS UI Gothic")};
    // The face Qt would take from the whole list, decided once. With the list itself, every
    // size or weight loaded would also ask the system for fallbacks behind the other families.
    if (const std::optional<QString> present = firstInstalledFamily(families))
        base.setFamily(*present);
    else
        base.setFamilies(families); // none of them: whatever Qt finds for the list, as before
    base.setPointSize(9);
    return base;
}

} // namespace pigmara

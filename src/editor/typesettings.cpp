#include "editor/typesettings.h"

#include "editor/colorentries.h"
#include "editor/editordefaults.h"
#include "editor/editorfileerror.h"
#include "editor/editorfileread.h"
#include "editor/editorprofile.h"
#include "editor/sectionwrite.h"
#include "platform/profileerror.h"
#include "profile/inifile.h"

#include <algorithm>

namespace pigmara
{

namespace TypeSettings
{
namespace
{

// A count as the editor's 2.x line up to 2.4.2 reads it (_wtoi): blanks, a sign and the digits
// that follow; 0 when there are none. Far too large is as good as the largest count.
int leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (text[i].unicode() - u'0'), MaxCount + 1);
    return int(negative ? -value : value);
}

} // namespace

bool isTypeNumber(int t)
{
    return t >= 0 && t < MaxCount;
}

namespace
{

void requireTypeNumber(int t)
{
    if (!isTypeNumber(t))
        throw RangeError(
            FailureReason::outOfRange(FailureReason::Code::TypeOutOfRange, t, MaxCount));
}

} // namespace

QString section(int t)
{
    // Made for each type of a listing: without arg()'s parse of a pattern.
    return QStringLiteral("Types(") + QString::number(t) + u')';
}

int typeCount(const IniDocument &document)
{
    return typeCount(EditorProfile(document));
}

int typeCount(const EditorProfile &profile)
{
    const std::optional<QString> count =
        profile.value(QStringLiteral("Other"), QStringLiteral("nTypesCount"));
    return count ? std::clamp(leadingNumber(*count), 1, MaxCount) : MostUncounted;
}

QString typeName(const EditorProfile &profile, int t)
{
    // The editor holds a name in 64 UTF-16 units, its end included, and keeps the type's own
    // name when the file's does not fit (its 2.4.3; 2.4.2 cut it).
    constexpr qsizetype NameUnits = 64;
    const std::optional<QString> name = profile.value(section(t), QStringLiteral("szTypeName"));
    return name && name->size() < NameUnits ? *name : EditorDefaults::typeName(t);
}

QStringList typeNames(const IniDocument &document)
{
    const EditorProfile profile(document);
    QStringList names;
    const int count = typeCount(profile);
    for (int t = 0; t < count; ++t)
        names << typeName(profile, t);
    return names;
}

QStringList typeNames(const QString &path)
{
    const IniDocument document = EditorFileRead::read(path, Failure::Command::ListTypes);
    return typeNames(document);
}

ColorSection::Read openColors(const QString &path, int t)
{
    requireTypeNumber(t);
    const IniDocument document = EditorFileRead::read(path, Failure::Command::LoadTypeColors);
    ColorSection::Read read = ColorSection::read(document, section(t));
    // A type without any of the items has no colours of its own to show. Without its section
    // (of exactly its name) the editor gives it its defaults: nothing is damaged.
    if (!read.table.hasAnyItem()) {
        const EditorProfile profile(document);
        const bool missing = !profile.hasSection(section(t));
        FailureReason reason = FailureReason::of(missing ? FailureReason::Code::TypeSectionMissing
                                                         : FailureReason::Code::ItemsDamaged);
        if (missing)
            reason.limit = EditorDefaults::BuiltInTypeCount;
        else
            reason.items = read.missing;
        reason.number = t;
        reason.name = typeName(profile, t);
        throw EditorFileError(Failure::Step::Read, path, reason, Failure::Command::LoadTypeColors);
    }
    return read;
}

ColorTable readColors(const QString &path, int t)
{
    return openColors(path, t).table;
}

namespace
{

// Writes sections into the settings file, which must exist, as one write.
void writeIntoTypes(const QString &path, const QList<IniFile::SectionEntries> &sections)
{
    try {
        // A new sakura.ini would hold nothing but these colours: never make one (the window
        // says so for a write that finds no file).
        SectionWrite::write(path, sections, IniFile::WhenMissing::refuse());
    } catch (const ProfileError &e) {
        throw EditorFileError(Failure::Command::WriteSettings, e);
    }
}

} // namespace

QList<IniSectionEntries> typeSections(int t, const ColorTable &table)
{
    requireTypeNumber(t);
    return {{section(t), ColorEntries::items(table)}};
}

QList<IniSectionEntries> allTypesSections(int count, const ColorTable &table)
{
    if (count < 1 || count > MaxCount)
        throw RangeError(
            FailureReason::outOfRange(FailureReason::Code::TypeCountOutOfRange, count, MaxCount));
    const QList<IniEntry> entries = ColorEntries::items(table);
    QList<IniSectionEntries> sections;
    for (int t = 0; t < count; ++t)
        sections.append({section(t), entries});
    return sections;
}

void writeType(const QString &path, int t, const ColorTable &table)
{
    writeIntoTypes(path, typeSections(t, table));
}

void writeAllTypes(const QString &path, int count, const ColorTable &table)
{
    writeIntoTypes(path, allTypesSections(count, table));
}

} // namespace TypeSettings

} // namespace pigmara

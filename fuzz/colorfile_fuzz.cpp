// Arbitrary bytes as a colour file and as sakura.ini: the load either gives sound records for the
// items the file has (the rest absent) or refuses with the program's message, the type listing
// gives 1 to 60 names (or refuses UTF-16 without its little-endian mark), and what was loaded
// survives the overwrite and the direct write unchanged.

#include "filebytes.h"
#include "fuzzcheck.h"

#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "editor/editorprofile.h"
#include "editor/typesettings.h"
#include "model/colortext.h"
#include "model/editorvalue.h"
#include "profile/inifile.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace pigmara;

namespace
{

using Fuzz::check;

// In memory where the system offers it: every write is flushed to disk, and a disk is slow.
const QString &scratchPath()
{
    static const QString shm = QStringLiteral("/dev/shm");
    static QTemporaryDir dir(QFileInfo(shm).isWritable() ? shm + QStringLiteral("/pigmara-XXXXXX")
                                                         : QString());
    static const QString path = dir.filePath(QStringLiteral("fuzz.col"));
    return path;
}

void save(const QString &path, const QByteArray &bytes)
{
    check(FileBytes::write(path, bytes), "cannot write the scratch file", path);
}

QByteArray load(const QString &path)
{
    const std::optional<QByteArray> bytes = FileBytes::read(path);
    check(bytes.has_value(), "cannot read the scratch file", path);
    return bytes.value_or(QByteArray());
}

bool sameTables(const ColorTable &a, const ColorTable &b)
{
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        if (!(a(n) == b(n)) || a.isPresent(n) != b.isPresent(n))
            return false;
    }
    return true;
}

std::optional<ColorTable> loadOrRefuse(const QString &path)
{
    try {
        return ColorFile::load(path);
    } catch (const EditorFileError &e) {
        check(e.command() == Failure::Command::OpenColorFile && e.path() == path,
              "a refused colour file does not say which", QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

QStringList typeNames(const QString &path)
{
    const QStringList names = TypeSettings::typeNames(path);
    check(names.size() >= 1 && names.size() <= TypeSettings::MaxCount,
          "the type listing is not 1 to 60 names");
    for (const QString &name : names)
        check(name.size() <= 1024, "a type name is longer than the cut", name);
    return names;
}

// The listing refuses only a file in an encoding that cannot be edited safely (UTF-16 without
// its little-endian mark); every other command then refuses it too.
std::optional<QStringList> typeNamesOrRefuse(const QString &path)
{
    try {
        return typeNames(path);
    } catch (const EditorFileError &e) {
        check(e.code() == FailureReason::Code::Utf16WithoutMark ||
                  e.code() == FailureReason::Code::BigEndianUtf16,
              "the type listing refused a file", QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

void fuzzOne(const QByteArray &input)
{
    const QString &path = scratchPath();
    save(path, input);
    const std::optional<ColorTable> table = loadOrRefuse(path);
    check(load(path) == input, "the load changed the file");
    const std::optional<QStringList> listed = typeNamesOrRefuse(path);
    if (!listed) {
        check(!table, "a file the type listing refuses was loaded");
        try {
            TypeSettings::writeType(path, 0, ColorTable());
            Fuzz::fail("a direct write went into a file the type listing refuses");
        } catch (const EditorFileError &) {
        }
        check(load(path) == input, "a refused direct write changed the file");
        return;
    }
    const QStringList names = *listed;

    ColorTable written;
    if (table) {
        written = *table;
        const EditorProfile document(IniFile::read(path));
        for (int n = 1; n <= ColorItems::AllCount; ++n) {
            const ColorRec &rec = (*table)(n);
            // The records hold what the editor reads from the file's values, which they keep
            // as their source texts; an item the file lacks is absent.
            const std::optional<QString> found =
                document.value(ColorFile::Section, ColorItems::key(n));
            check(table->isPresent(n) == found.has_value(), "an item's presence is wrong",
                  ColorItems::key(n));
            const QString value = found.value_or(QString());
            check(!table->isPresent(n) || (EditorValue::read(value).rec == rec &&
                                           table->sourceText(n) == value && !table->isEdited(n)),
                  "a loaded record is not the file's value", ColorItems::key(n));
            ColorText::colorValue(rec.FontColor); // a TypeError here is a finding
            ColorText::colorValue(rec.BackColor);
        }
        // An unedited overwrite keeps every byte.
        try {
            ColorFile::overwrite(path, *table);
        } catch (const EditorFileError &e) {
            check(load(path) == input, "a failed overwrite changed the file",
                  QString::fromUtf8(e.what()));
            return;
        }
        check(load(path) == input, "an unedited overwrite changed the file");
        const std::optional<ColorTable> again = loadOrRefuse(path);
        check(again && sameTables(*again, *table), "an overwritten file loads otherwise");
        check(typeNames(path) == names, "the overwrite changed a type name");
    }

    // The direct write into one of the listed types leaves every type name as it was.
    const QByteArray before = load(path);
    const int type = int(uchar(input.isEmpty() ? 0 : input.back())) % int(names.size());
    try {
        TypeSettings::writeType(path, type, written);
    } catch (const EditorFileError &e) {
        check(load(path) == before, "a failed direct write changed the file",
              QString::fromUtf8(e.what()));
        return;
    }
    check(typeNames(path) == names, "the direct write changed a type name");
    const EditorProfile document(IniFile::read(path));
    // Each item with the text the write gave it, as the editor reads it back.
    for (int n = 1; n <= ColorItems::AllCount; ++n) {
        const QString value = written.valueText(n);
        check(!written.isPresent(n) ||
                  document.value(TypeSettings::section(type), ColorItems::key(n)) == value,
              "the direct write did not store an item", ColorItems::key(n));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    fuzzOne(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}

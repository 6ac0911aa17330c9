#include "filecommands.h"

#include "editor/colorentries.h"
#include "editor/colorfile.h"
#include "editor/typesettings.h"
#include "platform/posixfile.h"
#include "profile/inifile.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>

#include <fcntl.h>

namespace pigmara
{

namespace FileCommands
{

namespace
{

const std::array<std::pair<Command, const char *>, 9> Names{{
    {Command::Open, "open"},
    {Command::TypeListing, "type-listing"},
    {Command::Overwrite, "overwrite"},
    {Command::DirectWrite, "direct-write"},
    {Command::AllTypesWrite, "all-types"},
    {Command::TypeColors, "type-colours"},
    {Command::NaiveWrite, "naive"},
    {Command::ReadFloor, "read-floor"},
    {Command::WriteFloor, "write-floor"},
}};

// What any command has to do at least: read the file once, into a buffer of its size.
QByteArray readFloor(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("floor: cannot read %s", qPrintable(path));
    QByteArray bytes(in.size(), Qt::Uninitialized);
    if (in.read(bytes.data(), bytes.size()) != bytes.size())
        qFatal("floor: cannot read %s", qPrintable(path));
    return bytes;
}

// What any command that changes the file has to do at least: read it once and replace it once
// with the same bytes, atomically and flushed to the disk as the write path does it: a new file
// beside it written and synced, renamed onto it, and the folder synced.
void writeFloor(const QString &path)
{
    const QByteArray bytes = readFloor(path);
    const QString temporary = path + QStringLiteral(".floor");
    PosixFile::Descriptor out = PosixFile::open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (!out.isOpen() || !PosixFile::writeAll(out.get(), bytes) || !PosixFile::sync(out.get()))
        qFatal("floor: cannot write %s", qPrintable(temporary));
    out = PosixFile::Descriptor();
    if (::rename(PosixFile::encodeName(temporary).constData(),
                 PosixFile::encodeName(path).constData()) != 0)
        qFatal("floor: cannot replace %s", qPrintable(path));
    PosixFile::syncFolder(QFileInfo(path).absolutePath());
}

// The overwrite's keys written as the platform's profile service would: one key at a time,
// each a read, an edit and a replace of the whole file.
void naiveWrite(const QString &path, const ColorTable &table)
{
    for (const IniEntry &entry : ColorEntries::items(table))
        IniFile::writeEntries(path, ColorFile::Section, {entry});
}

} // namespace

void run(Command command, const QString &path, const ColorTable &table, int typeCount)
{
    switch (command) {
    case Command::Open:
        ColorFile::load(path);
        break;
    case Command::TypeListing:
        TypeSettings::typeNames(path);
        break;
    case Command::Overwrite:
        ColorFile::overwrite(path, table);
        break;
    case Command::DirectWrite:
        TypeSettings::writeType(path, DirectWriteType, table);
        break;
    case Command::AllTypesWrite:
        TypeSettings::writeAllTypes(path, typeCount, table);
        break;
    case Command::TypeColors:
        TypeSettings::readColors(path, DirectWriteType);
        break;
    case Command::NaiveWrite:
        naiveWrite(path, table);
        break;
    case Command::ReadFloor:
        readFloor(path);
        break;
    case Command::WriteFloor:
        writeFloor(path);
        break;
    }
}

QString name(Command command)
{
    for (const auto &[c, text] : Names)
        if (c == command)
            return QLatin1String(text);
    return QString();
}

bool fromName(const QString &text, Command *command)
{
    for (const auto &[c, n] : Names)
        if (text == QLatin1String(n)) {
            *command = c;
            return true;
        }
    return false;
}

} // namespace FileCommands

} // namespace pigmara

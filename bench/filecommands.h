#pragma once

#include "model/colortable.h"

#include <QString>

namespace pigmara
{

// The file commands exactly as the window's handlers call them, and the floors they are
// measured against: one plain read of the file for the commands that only read, one read and
// one flushed atomic replace for those that write.
namespace FileCommands
{

enum class Command {
    Open,
    TypeListing,
    Overwrite,
    DirectWrite,
    AllTypesWrite,
    TypeColors,
    NaiveWrite,
    ReadFloor,
    WriteFloor
};

// The type the direct write goes into: one every sample file has (the smallest holds 13).
constexpr int DirectWriteType = 10;

// Runs command once on path; the writes write table, the write into all types into the first
// typeCount of them (as many as the window's type list shows).
void run(Command command, const QString &path, const ColorTable &table, int typeCount);

QString name(Command command);
bool fromName(const QString &name, Command *command);

} // namespace FileCommands

} // namespace pigmara

#pragma once

#include "model/colortable.h"

#include <QString>

// The file commands exactly as the window's handlers call them, and the floor they are
// measured against.
namespace FileCommands
{

enum class Command { Open, TypeListing, Overwrite, DirectWrite, NaiveWrite, Floor };

// The type the direct write goes into: one deep in the file.
constexpr int DirectWriteType = 19;

// Runs command once on path; the writes write table.
void run(Command command, const QString &path, const ColorTable &table);

QString name(Command command);
bool fromName(const QString &name, Command *command);

} // namespace FileCommands

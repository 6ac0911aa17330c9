#pragma once

#include "model/failure.h"

namespace pigmara
{

// A colour file or sakura.ini that could not be used: the command it ended, what was not done to
// which file, and why, as data (see Failure).
class EditorFileError : public Failure
{
public:
    using Failure::Failure;
};

} // namespace pigmara

#pragma once

#include "model/failure.h"

// A colour file or sakura.ini that could not be used. The message is the whole text of the
// message box: what was not done, the file, and why.
class EditorFileError : public Failure
{
public:
    using Failure::Failure;
};

#pragma once

// What the window needs of dialogs and message boxes, behind one small interface.
class Toolkit
{
public:
    virtual ~Toolkit() = default;
};

#pragma once

#include <QString>

// The system's reason for a failed file operation, in the program's Japanese: from the error
// number when it is one we know, else from Qt's text of it, else that text itself.
QString systemReason(int errorNumber, const QString &qtText);

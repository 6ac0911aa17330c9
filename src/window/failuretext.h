#pragma once

#include "model/failure.h"

#include <QString>

namespace pigmara
{

// The wording of failures, for the window and the command line alike (failuretext.cpp).
namespace UserText
{

// A failure as the user is told of it: the command it ended, what was not done to which file,
// and why (the system's reason where there is one).
QString failure(const Failure &failure);
// The reason alone, as failure() puts it in brackets after the file.
QString failureReason(const FailureReason &reason);
// The system's reason for a failed file operation: from the error number when it is one we
// know, else from Qt's text of it (qtText), else that text itself.
QString systemReason(int errorNumber, const QString &qtText = QString());
// What a failure that has no description of its own is reported with.
QString unexpectedFailure();

} // namespace UserText

} // namespace pigmara

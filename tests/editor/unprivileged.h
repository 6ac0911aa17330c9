#pragma once

#include <QString>

#include <functional>
#include <optional>

// Runs work where permission bits apply. The tests run as root, whom they do not stop, so
// there the work runs in a child process that has given up root (user and group 65534).
// Returns the message of the Failure the work threw, an empty text when it succeeded, and
// nullopt when no such process could be had or it could not read probe (the caller skips).
std::optional<QString> failureWithoutRoot(const QString &probe, const std::function<void()> &work);

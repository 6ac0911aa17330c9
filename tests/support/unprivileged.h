#pragma once

#include <QString>

#include <functional>
#include <optional>

// Runs work where permission bits apply. The tests run as root, whom they do not stop, so there
// the work runs in a child process that has given up root (user and group 65534, no
// supplementary groups); without root it runs here. Returns the message of the Failure the work
// threw, an empty text when it succeeded, and nullopt when no such process could be had (the
// caller skips). With a probe, also nullopt when that process cannot read the probe file: the
// folders above it are closed to it, so a refusal would prove nothing about the file itself.
std::optional<QString> failureWithoutRoot(const std::function<void()> &work);
std::optional<QString> failureWithoutRoot(const QString &probe, const std::function<void()> &work);

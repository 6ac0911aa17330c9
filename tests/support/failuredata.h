#pragma once

#include "model/failure.h"

#include <QString>

#include <optional>
#include <ostream>

namespace pigmara
{

// The data a failure carries that the tests compare: what was not done to which file, the
// reason's code and error number.
struct FailureData {
    Failure::Step step = Failure::Step::None;
    QString path;
    FailureReason::Code code = FailureReason::Code::Unknown;
    int errorNumber = 0;

    static FailureData of(const Failure &failure)
    {
        return {failure.step(), failure.path(), failure.code(), failure.reason().errorNumber};
    }
    bool operator==(const FailureData &other) const = default;
};

inline void PrintTo(const FailureData &data, std::ostream *out)
{
    *out << "step " << int(data.step) << " path " << data.path.toStdString() << " code "
         << int(data.code) << " errno " << data.errorNumber;
}

// What a call that may fail ended with, as the data the tests compare; nothing when it did not.
template <class Error>
std::optional<FailureData> failureDataOf(const std::optional<Error> &failure)
{
    return failure ? std::optional<FailureData>(FailureData::of(*failure)) : std::nullopt;
}

// A write of path that the system refused with errorNumber; nothing for 0 (written).
inline std::optional<FailureData> systemWriteFailure(const QString &path, int errorNumber)
{
    if (errorNumber == 0)
        return std::nullopt;
    return FailureData{Failure::Step::Write, path, FailureReason::Code::System, errorNumber};
}

// What failureWithoutRoot and runInChild hand back for a failure: its plain description.
inline QString describedAs(const Failure &failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace pigmara

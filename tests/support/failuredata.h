#pragma once

#include "model/failure.h"

#include <QString>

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

// What failureWithoutRoot and runInChild hand back for a failure: its plain description.
inline QString describedAs(const Failure &failure)
{
    return QString::fromUtf8(failure.what());
}

} // namespace pigmara

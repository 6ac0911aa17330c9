#pragma once

#include <QString>

#include <chrono>
#include <vector>

namespace pigmara
{

// What every benchmark prints: one line per figure, "NAME  VALUE  target TARGET  ok" (or
// "MISSED"), and lines without a target marked "info". bench/run counts the verdicts.
namespace BenchReport
{

void figure(const QString &name, const QString &value, const QString &target, bool met);
void info(const QString &name, const QString &value);

double median(std::vector<double> samples);

// "0.123 ms", "12.3 ms": three significant digits.
QString ms(double nanoseconds);
QString ratio(double value); // "1.23×"
QString mebibytes(double kib);

// The wall time of one call of f, in nanoseconds.
template <class F> double timeOf(F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count();
}

} // namespace BenchReport

} // namespace pigmara

/*
 * Turns raw benchmark numbers into short texts with units, which callers hand back as values to be
 * printed on stdout through one shared padded line writer.
 */
#include "benchreport.h"

#include <algorithm>
#include <cstdio>

namespace pigmara
{

namespace BenchReport
{

namespace
{

// A negative width pads on the right, and a longer text widens its column instead of being cut.
void line(const QString &name, const QString &value, const QString &target, const QString &verdict)
{
    // Padded so the columns line up in a terminal; the separators stay two spaces or more.
    const QString text = QStringLiteral("%1  %2  target %3  %4\n")
                             .arg(name, -64)
                             .arg(value, -36)
                             .arg(target, -10)
                             .arg(verdict);
    std::fputs(text.toUtf8().constData(), stdout);
    // Flushed per line, so finished figures are already out if a later step aborts through qFatal.
    std::fflush(stdout);
}

QString significant(double value)
{
    // Decimals are chosen before rounding: 12.34 gives 12.3, but 9.999 gives 10.00.
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3;
    return QString::number(value, 'f', decimals);
}

} // namespace

void figure(const QString &name, const QString &value, const QString &target, bool met)
{
    line(name, value, target, met ? QStringLiteral("ok") : QStringLiteral("MISSED"));
}

void info(const QString &name, const QString &value)
{
    line(name, value, QStringLiteral("none"), QStringLiteral("info"));
}

// Sorts its own copy, since callers still pair the samples by round afterwards.
double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

QString ms(double nanoseconds)
{
    return significant(nanoseconds / 1e6) + QStringLiteral(" ms");
}

QString ratio(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("×");
}

QString mebibytes(double kib)
{
    // 12288 KiB gives 12.0 MB.
    return QString::number(kib / 1024, 'f', 1) + QStringLiteral(" MB");
}

} // namespace BenchReport

} // namespace pigmara

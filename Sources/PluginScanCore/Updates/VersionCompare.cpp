#include "PluginScanCore/Updates/VersionCompare.h"

#include <QList>

#include <algorithm>

namespace wexla::VersionCompare {
namespace {

/// A run that cannot be read, being too long or in another script, counts as 0.
QList<qint64> numbers(QStringView version)
{
    const auto isNumeric = [](QChar character) { return character.isNumber(); };

    QList<qint64> result;
    for (auto run = std::ranges::find_if(version, isNumeric); run != version.end();) {
        const auto runEnd = std::find_if_not(run, version.end(), isNumeric);
        result.append(QStringView(run, runEnd).toLongLong());
        run = std::find_if(runEnd, version.end(), isNumeric);
    }
    return result;
}

} // namespace

bool isNewer(const QString& version, const QString& than)
{
    const QList<qint64> left = numbers(version);
    const QList<qint64> right = numbers(than);
    for (qsizetype position = 0; position < std::max(left.size(), right.size()); ++position) {
        if (left.value(position) != right.value(position))
            return left.value(position) > right.value(position);
    }
    return false;
}

bool hasHigherMajor(const QString& version, const QString& than)
{
    return numbers(version).value(0) > numbers(than).value(0);
}

bool isVersion(const QString& text)
{
    return !numbers(text).isEmpty();
}

} // namespace wexla::VersionCompare

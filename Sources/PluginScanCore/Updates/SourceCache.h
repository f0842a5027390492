#pragma once

#include "Support/Json.h"

#include <optional>

/// What the caches of the online sources share. All they hold can be downloaded again, so no failure
/// here is an error.
namespace wexla::SourceCache {

/// The path in the environment variable, or else that of the file in the support folder.
QString path(const char* overridingVariable, const QString& fileName);

/// Younger than a day. A time in the future is not: the clock has been wrong.
bool isFresh(Date fetchedAt, Date now);

QByteArray readBytes(const QString& path);
/// Atomic, because passes overlap.
void saveBytes(const QString& path, const QByteArray& bytes);

template <class Record>
std::optional<Record> read(const QString& path)
{
    return attempt([&] { return Json::decode<Record>(readBytes(path), JsonDates::iso8601); });
}

template <class Record>
void save(const QString& path, const Record& record)
{
    saveBytes(path, Json::encode(record, JsonLayout::pretty, JsonDates::iso8601));
}

} // namespace wexla::SourceCache

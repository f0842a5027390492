#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

/// Counts the plug-in instances in a folder of DAW sessions. Nothing else of a session leaves it.
namespace wexla::SessionUsageScanner {

struct Hit {
    QString productKey;
    /// Name and vendor are those of the instance that was counted last.
    QString name;
    std::optional<QString> vendor;
    qint64 count = 0;

    bool operator==(const Hit&) const = default;
};

struct Summary {
    /// One for each product.
    std::vector<Hit> hits;
    qint64 sessionsParsed = 0;

    bool operator==(const Summary&) const = default;
};

using Progress = std::function<void(const QString& text)>;

/// What usage is counted under, for session plug-ins and installed ones alike. Unlike
/// `Plugin::productKey` it is the same however a DAW spells vendor and name.
QString productKey(const QString& vendor, const QString& name);

/// Walks the folder at any depth and reports before each session. What cannot be read is skipped.
Summary scan(const QString& folder, const Progress& progress, std::stop_token stop = {});

} // namespace wexla::SessionUsageScanner

#pragma once

#include "QuendrelApp/Model/Library.h"

#include <QMap>

#include <optional>
#include <vector>

namespace wexla {

/// One product with an update. All but its formats comes from the first of its plug-ins.
struct UpdateRow {
    /// The product key.
    QString id;
    QString name;
    /// As scanned.
    std::optional<QString> vendor;
    std::optional<QString> installedVersion;
    std::optional<QString> latestVersion;
    bool isPaidUpgrade = false;
    std::optional<QString> source;
    std::vector<PluginFormat> formats;
    QString firstPluginID;

    bool operator==(const UpdateRow&) const = default;
};

/// An update that the user set aside, in one way or in both.
struct SuppressedRow {
    UpdateRow row;
    bool snoozed = false;
    bool marked = false;

    QString reasonText() const;

    bool operator==(const SuppressedRow&) const = default;
};

struct UpdateVendorGroup {
    /// The vendor key.
    QString id;
    /// The canonical name.
    QString vendor;
    std::vector<UpdateRow> rows;

    bool operator==(const UpdateVendorGroup&) const = default;
};

/// The visible plug-ins with a pending update, in the order of the inventory.
PluginRows pendingUpdates(const Library& library, const MarkedRows& marked);

/// Both are sorted by vendor and name. Snoozes and marks hold for one version, so a product whose formats
/// differ in version can be in both.
std::vector<UpdateRow> computeRows(const Library& library, const MarkedRows& marked);
std::vector<SuppressedRow> computeSuppressedRows(const Library& library, const MarkedRows& marked);

/// No format keeps all.
std::vector<UpdateRow> withFormat(const std::vector<UpdateRow>& rows, std::optional<PluginFormat> format);
std::vector<SuppressedRow> withFormat(const std::vector<SuppressedRow>& rows,
                                      std::optional<PluginFormat> format);

/// How many of the rows have each format that occurs.
QMap<PluginFormat, qsizetype> formatCounts(const std::vector<UpdateRow>& rows);

std::vector<UpdateVendorGroup> groupedByVendor(const std::vector<UpdateRow>& rows);

/// "2 snoozed · 1 marked up to date"
QString suppressedSummary(const std::vector<SuppressedRow>& rows);

} // namespace wexla

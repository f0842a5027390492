#pragma once

#include "PluginScanCore/Inventory/PluginFormat.h"

#include <QUrl>

#include <optional>
#include <vector>

namespace wexla {

enum class UpdateReportReason { wrongVersion, wrongProductMatch, vendorOrSource, updateOrDownloadLink };

constexpr auto enumCases(UpdateReportReason)
{
    return std::to_array<EnumCase<UpdateReportReason>>({
        {UpdateReportReason::wrongVersion, "Wrong version"},
        {UpdateReportReason::wrongProductMatch, "Wrong product match"},
        {UpdateReportReason::vendorOrSource, "Vendor or source problem"},
        {UpdateReportReason::updateOrDownloadLink, "Update or download link problem"},
    });
}

/// All that a report may say about the user's library.
struct UpdateReportRow {
    QString product;
    std::optional<QString> vendor;
    std::optional<QString> installedVersion;
    std::optional<QString> latestVersion;
    std::vector<PluginFormat> formats;
    std::optional<QString> source;

    bool operator==(const UpdateReportRow&) const = default;
};

/// An e-mail that the user sends from their own mail program.
struct UpdateReportDraft {
    QString recipient;
    QString subject;
    QString body;

    std::optional<QUrl> mailtoURL() const;

    bool operator==(const UpdateReportDraft&) const = default;
};

namespace UpdateReportBuilder {

/// In English whatever the application's language, and without any file name or path.
UpdateReportDraft makeDraft(const UpdateReportRow& row, UpdateReportReason reason, const QString& appVersion,
                            const QString& macOSVersion);

} // namespace UpdateReportBuilder
} // namespace wexla

/*
 * Builds the e-mail with which a user reports a wrong update. `makeDraft` passes the row's values
 * through `reportValue` and reduces the source label to a general description, then `mailtoURL`
 * packs the draft into a link for the mail program.
 */
#include "PluginScanCore/Updates/UpdateReport.h"

#include "PluginScanCore/Updates/UpdateSourceLabel.h"
#include "Support/BuildSettings.h"
#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla {
namespace {

/// On one line, so that no value can pass for another line of the report.
QString reportValue(const std::optional<QString>& value)
{
    // Line breaks and runs of spaces become single spaces: "Synth\nVendor: X" turns into "Synth
    // Vendor: X" and stays on the product line. Blank text becomes "Unknown", as does a missing
    // value.
    return Text::nonEmpty(value.value_or(QString()).simplified()).value_or("Unknown");
}

// The label of a local installer contains a file name, so it must not go into the report as it
// stands. A vendor's host is likewise reduced to a general term.
std::optional<QString> sourceSummary(const std::optional<QString>& label)
{
    if (UpdateSourceLabel::isLocalInstaller(label))
        return "Local installer";
    if (UpdateSourceLabel::isCatalog(label)) {
        const auto checkedAt = UpdateSourceLabel::catalogCheckedAt(label);
        if (!checkedAt)
            return "WEXLA catalog";
        // The grade can be dereferenced because `catalogGrade` has a value for every label that
        // passes `isCatalog`.
        return "WEXLA catalog (" + *UpdateSourceLabel::catalogGrade(label) + ", checked "
               + checkedAt->iso8601() + ')';
    }
    return Text::nonEmpty(label) ? std::optional<QString>("Vendor website") : std::nullopt;
}

} // namespace

std::optional<QUrl> UpdateReportDraft::mailtoURL() const
{
    QUrl url;
    url.setScheme("mailto");
    url.setPath(recipient);
    // Subject and body are escaped separately, before they are joined. An "&" in a product name
    // would otherwise end the field and cut off the rest.
    url.setQuery("subject=" + Text::escapedForQuery(subject) + "&body=" + Text::escapedForQuery(body));
    return url.isValid() ? std::optional(url) : std::nullopt;
}

UpdateReportDraft UpdateReportBuilder::makeDraft(const UpdateReportRow& row, UpdateReportReason reason,
                                                 const QString& appVersion, const QString& macOSVersion)
{
    const QStringList lines{
        "WEXLA Manager update report",
        "",
        "Reason: " + rawValue(reason),
        "Product: " + reportValue(row.product),
        "Vendor: " + reportValue(row.vendor),
        "Installed version: " + reportValue(row.installedVersion),
        "Reported latest version: " + reportValue(row.latestVersion),
        "Formats: " + reportValue(mapped<QStringList>(row.formats, rawValue<PluginFormat>).join(", ")),
        "Source: " + reportValue(sourceSummary(row.source)),
        "WEXLA Manager version: " + reportValue(appVersion),
        "macOS version: " + reportValue(macOSVersion),
        "",
        "Notes:",
        "",
        "",
        "This report covers only this update: no other plugins, paths, licenses, Vault data, or device "
        "identifiers are included.",
    };
    return {
        .recipient = BuildSettings::supportMailbox,
        .subject =
            "[WEXLA Manager " + reportValue(appVersion) + "] Wrong update: " + reportValue(row.product),
        .body = lines.join(u'\n'),
    };
}

} // namespace wexla

/*
 * Files the rows of a licence list under the installed products and collects suggestions for the
 * rows that match none. importCSV() parses the text, asks an ILokProductIndex for each row's
 * product and stores the matched rows in the user data. Only then does suggestProducts() look for
 * similar names among the products that still have no licence. The data is changed in memory, and
 * the caller has to save it.
 */
#include "PluginScanCore/ILok/ILokImporter.h"

#include "PluginScanCore/ILok/ILokProductIndex.h"
#include "PluginScanCore/Inventory/ScanResult.h"
#include "PluginScanCore/Store/UserData.h"
#include "Support/Collections.h"

#include <span>

namespace wexla::ILokImporter {
namespace {

using Licenses = std::vector<ILokLicense>;

constexpr std::size_t sampleLimit = 20;

QStringList samplesOf(std::span<const ILokLicense> licenses)
{
    // first() requires a count within the span, hence the minimum: 5 rows give 5 samples, 50 give
    // 20.
    return mapped<QStringList>(licenses.first(std::min(licenses.size(), sampleLimit)),
                               &ILokLicense::productName);
}

PendingILokSuggestion pending(const ILokMatchSuggestion& suggestion, const ILokLicense& license)
{
    return {
        .id = suggestionID(license, suggestion.candidateProductKey),
        .licenseProductName = suggestion.licenseProductName,
        .publisher = suggestion.publisher,
        .candidateProductKey = suggestion.candidateProductKey,
        .candidateName = suggestion.candidateName,
        .reason = suggestion.reason,
        .license = license,
    };
}

/// Returns every suggestion, and makes those pending that the user has not met before.
std::vector<ILokMatchSuggestion> suggestProducts(const Licenses& unmatched, const ILokProductIndex& index,
                                                 UserData& data)
{
    // Includes the products matched in this same import, because importCSV() stores them before it
    // calls this. They are therefore not suggested for other rows.
    const QSet<QString> licensedKeys(data.iLokLicenses.keyBegin(), data.iLokLicenses.keyEnd());
    QSet<QString> knownIDs = data.dismissedILokSuggestionIDs
                             + mapped<QSet<QString>>(data.pendingILokSuggestions, &PendingILokSuggestion::id);

    std::vector<ILokMatchSuggestion> suggestions;
    for (const ILokLicense& license : unmatched) {
        for (const ILokMatchSuggestion& suggestion : index.looseCandidates(license, licensedKeys)) {
            suggestions.push_back(suggestion);
            if (const PendingILokSuggestion entry = pending(suggestion, license);
                !knownIDs.contains(entry.id)) {
                // Two equal rows in one list give the same ID, so only the first becomes pending,
                // although both appear in the returned suggestions.
                knownIDs.insert(entry.id);
                data.pendingILokSuggestions.push_back(entry);
            }
        }
    }
    return suggestions;
}

} // namespace

ILokImportSummary importCSV(const QString& text, UserData& data, const ScanResult& scanResult)
{
    const Licenses licenses = ILokCSV::parse(text);
    const ILokProductIndex index(scanResult.plugins);

    QHash<QString, Licenses> matched;
    Licenses unmatched;
    for (const ILokLicense& license : licenses) {
        const auto productKey = index.match(license);
        (productKey ? matched[*productKey] : unmatched).push_back(license);
    }
    // Each product's rows are replaced as a whole, while products that this list does not mention
    // keep theirs. The duplicates dropped here still count in matchedRows, which comes from the
    // rows as parsed.
    for (const auto& [productKey, rows] : matched.asKeyValueRange())
        data.iLokLicenses.insert(productKey, ILokLicenseRecord::deduplicated(rows));

    return {
        .totalRows = std::ssize(licenses),
        .matchedRows = std::ssize(licenses) - std::ssize(unmatched),
        .matchedProducts = matched.size(),
        .unmatchedRows = std::ssize(unmatched),
        .unmatchedSamples = samplesOf(unmatched),
        .suggestions = suggestProducts(unmatched, index, data),
    };
}

QString suggestionID(const ILokLicense& license, const QString& candidateKey)
{
    return license.rowIdentity() + candidateKey;
}

} // namespace wexla::ILokImporter

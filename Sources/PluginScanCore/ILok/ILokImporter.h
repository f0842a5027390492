#pragma once

#include "PluginScanCore/ILok/ILokCSV.h"

#include <QStringList>

#include <vector>

namespace wexla {

struct ScanResult;
struct UserData;

/// An installed product that an unmatched licence may belong to.
struct ILokMatchSuggestion {
    QString licenseProductName;
    QString publisher;
    QString candidateProductKey;
    QString candidateName;
    /// How the names and the publishers agree: "name-prefix+same-publisher".
    QString reason;

    bool operator==(const ILokMatchSuggestion&) const = default;
};

struct ILokImportSummary {
    qsizetype totalRows = 0;
    qsizetype matchedRows = 0;
    qsizetype matchedProducts = 0;
    qsizetype unmatchedRows = 0;
    /// The product names of the first unmatched rows.
    QStringList unmatchedSamples;
    /// Including those that were pending or dismissed already.
    std::vector<ILokMatchSuggestion> suggestions;

    bool operator==(const ILokImportSummary&) const = default;
};

namespace ILokImporter {

/// Files each row of the licence list under the installed product that it names, replacing that
/// product's earlier rows, and adds pending suggestions for the rest. Never fails and saves nothing.
ILokImportSummary importCSV(const QString& text, UserData& data, const ScanResult& scanResult);

/// Stays the same from one import to the next, so that a dismissed suggestion stays dismissed.
QString suggestionID(const ILokLicense& license, const QString& candidateKey);

} // namespace ILokImporter
} // namespace wexla

#pragma once

#include "PluginScanCore/ILok/ILokLicenseRecord.h"

namespace wexla {

/// An installed product that a licence row may belong to, kept until the user confirms or dismisses it.
struct PendingILokSuggestion {
    QString id;
    QString licenseProductName;
    QString publisher;
    QString candidateProductKey;
    QString candidateName;
    /// The matching rule that led to it.
    QString reason;
    ILokLicenseRecord license;

    static PendingILokSuggestion fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const PendingILokSuggestion&) const = default;
};

} // namespace wexla

/*
 * Turns the raw texts of a licence record into labels, tints and cells, using what
 * ILokLicenseDisplay recognises.
 */
#include "QuendrelApp/Vault/ILokPresentation.h"

#include "PluginScanCore/ILok/ILokLicenseDisplay.h"
#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {

QString iLokStatusLabel(const QString& status)
{
    if (const auto known = ILokLicenseDisplay::status(status))
        return localized(ILokLicenseDisplay::localizationKey(*known));
    // An empty status becomes a dash, so its place is not left blank.
    return status.isEmpty() ? "—" : status;
}

Tint iLokStatusTint(const QString& status)
{
    using ILokLicenseDisplay::Status;
    // An unrecognised status gives an empty optional, which equals none of the values below and so
    // ends as the secondary tint.
    const std::optional<Status> known = ILokLicenseDisplay::status(status);
    if (known == Status::active)
        return Tint::ok;
    if (known == Status::expired)
        return Tint::fail;
    return known == Status::surrendered ? Tint::warn : Tint::secondary;
}

Cell iLokStatusBadge(const ILokLicenseRecord& record)
{
    return Cells::badge(iLokStatusLabel(record.status), iLokStatusTint(record.status));
}

QString iLokActivationText(const QString& activations)
{
    const auto counts = ILokLicenseDisplay::activationCounts(activations);
    // Counts of 1 used and 3 in total read "1 of 3 activations used". A text that yields no counts
    // is returned unchanged.
    return counts ? localized("%lld of %lld activations used", counts->used, counts->total) : activations;
}

Cell expiryCell(const QString& expiry)
{
    return expiry.isEmpty() ? Cell() : Cells::text(localized("exp %@", expiry), Styles::caption);
}

} // namespace wexla

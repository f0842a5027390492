/*
 * Chooses the words shown to the user for a caught exception. errorPresentation finds the concrete
 * type and hands it to the matching present overload, which maps the error's kind either to a
 * translatable key with its arguments or to the text the error carries. errorMessage then looks up
 * the key or returns that text, and falls back to errorDescription for exceptions of other types.
 */
#include "PluginScanCore/ErrorPresentation.h"

#include "PluginScanCore/FileOperations/DownloadsCleanerError.h"
#include "PluginScanCore/FileOperations/QuarantineError.h"
#include "PluginScanCore/FileOperations/TrashUninstallError.h"
#include "PluginScanCore/Vault/TransferError.h"
#include "PluginScanCore/Vault/VaultAttachmentError.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

// Keys that more than one overload uses; each has a single %@, which the error's payload fills.
constexpr auto sourceMissingKey = localizationKey("File no longer exists: %@");
constexpr auto destinationExistsKey = localizationKey("Something is already at the original location: %@");
constexpr auto payloadRetainedKey = localizationKey("Save failed; payload retained at: %@");

// Wraps each argument as a FormatArgument, in the order given. Nothing here compares them with the
// key, so their number, order and type have to fit its placeholders.
template <class... Arguments>
ErrorPresentation message(const char* key, const Arguments&... arguments)
{
    return LocalizableMessage{key, {FormatArgument(arguments)...}};
}

ErrorPresentation present(const TrashUninstallError& error)
{
    using Kind = TrashUninstallError::Kind;
    // No default label: kinds that are to show the payload break out to the return below, and a
    // compiler that warns about unhandled enumerators can point out a new one.
    switch (error.kind()) {
    case Kind::unsafePath:
        return message(localizationKey("Refusing an untrusted plugin operation path: %@"), error.payload());
    case Kind::sourceMissing:
        return message(sourceMissingKey, error.payload());
    case Kind::destinationExists:
        return message(destinationExistsKey, error.payload());
    case Kind::permissionDenied:
        return message(localizationKey("No permission to move this item: %@"), error.payload());
    case Kind::restoreDidNotLand:
        return message(localizationKey("Finder didn't put the item back at %@."), error.payload());
    case Kind::trashNoResultingLocation:
        return message(localizationKey("macOS didn't report where this item landed in the Trash."));
    case Kind::scriptBuildFailed:
        return message(localizationKey("Couldn't prepare the request for Finder."));
    case Kind::finderFailedNoMessage:
    case Kind::automationDeniedNoMessage:
        return message(localizationKey("Finder couldn't complete the operation."));
    // The payload is the whole message for these kinds and goes out as it is, with no lookup.
    case Kind::automationDenied:
    case Kind::trash:
    case Kind::move:
        break;
    }
    return PassthroughMessage{error.payload()};
}

ErrorPresentation present(const QuarantineError& error)
{
    using Kind = QuarantineError::Kind;
    switch (error.kind()) {
    case Kind::sourceMissing:
        return message(sourceMissingKey, error.payload());
    case Kind::destinationExists:
        return message(destinationExistsKey, error.payload());
    case Kind::payloadRetained:
    case Kind::payloadRetainedAfterRollbackFailed:
        return message(payloadRetainedKey, error.payload());
    case Kind::unsafeRecord:
        return message(localizationKey("Manifest rejected (unsafe record)."));
    case Kind::unsafeID:
        return message(localizationKey("Record id is not a safe path component."));
    case Kind::move:
        break;
    }
    return PassthroughMessage{error.payload()};
}

ErrorPresentation present(const DownloadsCleanerError& error)
{
    using Kind = DownloadsCleanerError::Kind;
    switch (error.kind()) {
    case Kind::payloadRetained:
    case Kind::payloadRetainedAfterRollbackFailed:
        return message(payloadRetainedKey, error.payload());
    case Kind::invalidInput:
        return message(localizationKey("Invalid input."));
    // Unlike the shared keys, this sentence and the one for destinationExists have no placeholder,
    // so the payload is not shown.
    case Kind::sourceMissing:
        return message(localizationKey("The installer file is no longer where it was."));
    case Kind::destinationExists:
        return message(localizationKey("Something is already at the original location."));
    case Kind::move:
        break;
    }
    return PassthroughMessage{error.payload()};
}

ErrorPresentation present(const VaultTransfer::TransferError& error)
{
    using Kind = VaultTransfer::TransferError::Kind;
    switch (error.kind()) {
    case Kind::unsupportedVersion:
        return message(
            localizationKey(
                "This transfer file was made by a newer version of WEXLA Manager (format %lld). Update WEXLA Manager and try again."),
            error.version());
    case Kind::attachmentKeyMissing:
        return message(localizationKey("Missing attachment key for %@. Try exporting the transfer again."),
                       error.detail());
    case Kind::wrongPassphrase:
        return message(localizationKey("Incorrect passphrase. Check it and try again."));
    // A corrupt file gets the general sentence; no kind of this error passes its own detail
    // through as the whole message.
    case Kind::corrupt:
        break;
    }
    return message(localizationKey("That file isn't a valid WEXLA Manager transfer file."));
}

ErrorPresentation present(const VaultAttachmentError& error)
{
    // Every kind but ioFailed gets the sentence about decryption, so a kind added later would too.
    if (error.kind() == VaultAttachmentError::Kind::ioFailed)
        return message(localizationKey("Couldn't read or write the attachment file: %@"), error.detail());
    return message(localizationKey("The attachment couldn't be decrypted. Try re-adding it."));
}

} // namespace

std::optional<ErrorPresentation> errorPresentation(const std::exception& error)
{
    // The pointer form of dynamic_cast gives null for another type instead of throwing. It needs
    // the original object: an exception copied into a plain std::exception has lost its type and
    // matches none of these.
    if (const auto* trash = dynamic_cast<const TrashUninstallError*>(&error))
        return present(*trash);
    if (const auto* quarantine = dynamic_cast<const QuarantineError*>(&error))
        return present(*quarantine);
    if (const auto* downloads = dynamic_cast<const DownloadsCleanerError*>(&error))
        return present(*downloads);
    if (const auto* transfer = dynamic_cast<const VaultTransfer::TransferError*>(&error))
        return present(*transfer);
    if (const auto* attachment = dynamic_cast<const VaultAttachmentError*>(&error))
        return present(*attachment);
    return std::nullopt;
}

QString errorMessage(const std::exception& error)
{
    // Kept in a local, because localizable below points into it.
    const auto presentation = errorPresentation(error);
    if (!presentation)
        return errorDescription(error);
    if (const auto* localizable = std::get_if<LocalizableMessage>(&*presentation))
        return localized(localizable->key, localizable->arguments);
    // The variant has two alternatives, so this one must be held here; with a third, std::get
    // could throw.
    return std::get<PassthroughMessage>(*presentation).text;
}

} // namespace wexla

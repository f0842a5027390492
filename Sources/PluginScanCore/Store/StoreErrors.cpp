#include "PluginScanCore/Store/StoreErrors.h"

namespace wexla {

KeychainHydrationError::KeychainHydrationError(const QString& service)
    : Error("Refusing to delete Keychain secrets under service '" + service
            + "' because the most recent load could not read them. "
              "Retry save() once the Keychain is reachable."),
      m_service(service)
{}

IncompleteStoreSnapshotError::IncompleteStoreSnapshotError()
    : Error("The plugin data file is unreadable and could not be moved aside. Copy it somewhere safe and "
            "relaunch before saving; existing license secrets have been preserved.")
{}

StaleStoreSnapshotError::StaleStoreSnapshotError()
    : Error("The plugin data changed after it was loaded. Reload the current data and retry your change; "
            "the newer data and vault attachments were preserved.")
{}

RebuiltStoreSnapshotError::RebuiltStoreSnapshotError()
    : Error("The plugin data file was damaged, and the vault's titles and notes were rebuilt from the "
            "Keychain. Nothing was exported, so an earlier transfer file still holds them.")
{}

StorePathError::StorePathError()
    : Error("The vault store path is a symbolic link. "
            "Use the original store file path to access vault data safely.")
{}

StoreTransactionError StoreTransactionError::missingBackup()
{
    return {Kind::missingBackup, "A Keychain backup that the save journal names is missing."};
}

StoreTransactionError StoreTransactionError::unknownMetadata()
{
    return {Kind::unknownMetadata, "The data file matches neither side of the save journal."};
}

} // namespace wexla

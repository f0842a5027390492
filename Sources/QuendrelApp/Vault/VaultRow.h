#pragma once

#include "PluginScanCore/Vault/VaultItem.h"
#include "QuendrelApp/Appearance/Cells/Cell.h"

namespace wexla {

class Clipboard;

/// One item in the vault's list. It copies by itself, and leaves everything else to its owner.
struct VaultRow {
    VaultItem item;
    /// Of the serial and the password alike.
    bool isVisible = false;
    Clipboard& clipboard;
    Action onShow;
    Action onEdit;
    Action onRemove;

    Cell body() const;

private:
    Cell header() const;
    Cell valueRow(const QString& label, const std::optional<QString>& value, const TextStyle& style) const;
    Cell secretRow(const QString& label, const std::optional<QString>& secret) const;
};

} // namespace wexla

#pragma once

#include "PluginScanCore/Inventory/PluginCategory.h"

namespace wexla {

/// The categories that the user assigned, kept in a small file of their own.
struct ClassificationOverrides {
    /// Never holds `unknown`.
    CategoryOverrides map;

    static QString defaultURL();

    /// Empty when the file is missing, unreadable or damaged.
    static ClassificationOverrides load(const QString& url = defaultURL());

    /// No category, or `unknown`, removes the override.
    void set(std::optional<PluginCategory> category, const QString& productKey);

    /// Whether the file was written. One that `load` could not use is moved aside first.
    [[nodiscard]] bool save(const QString& url = defaultURL()) const;
};

} // namespace wexla

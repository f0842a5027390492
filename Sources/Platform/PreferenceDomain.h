#pragma once

#include "Support/PropertyList.h"

#include <map>
#include <mutex>

namespace wexla {

/// The preferences of one application identifier, kept in one property list. A change can be read
/// back at once and reaches the file with `synchronize`. Usable from any thread.
class PreferenceDomain {
public:
    static constexpr auto applicationID = "com.tarvost.wexla.manager";

    /// The process's one view of that domain.
    static PreferenceDomain& named(const QString& domain);

    /// A domain that begins with "/" is a path already, less its ".plist".
    static QString physicalPath(const QString& domain);

    /// A view of its own, as another process would have.
    explicit PreferenceDomain(QString path);

    PropertyList::Dictionary values() const;
    std::optional<PropertyList> value(const QString& key) const;
    /// No value removes the key.
    void setValue(const QString& key, const std::optional<PropertyList>& value);

    /// Merges this view's changes into the file as it is now, so that another instance's survive,
    /// and takes up theirs. On failure the changes stay pending.
    [[nodiscard]] bool synchronize();

private:
    void writeChanges();

    const QString m_path;
    mutable std::mutex m_mutex;
    PropertyList::Dictionary m_values;
    std::map<QString, std::optional<PropertyList>> m_changes;
};

} // namespace wexla

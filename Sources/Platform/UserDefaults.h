#pragma once

#include "Platform/PreferenceDomain.h"

#include <QObject>

namespace wexla {

/// The application's own settings: typed, with registered defaults, and written through to the disk.
/// A stored value of the wrong type reads as if it were not there. Usable from any thread.
class UserDefaults : public QObject {
    Q_OBJECT

public:
    static UserDefaults& standard();

    explicit UserDefaults(PreferenceDomain& domain);

    /// What a key reads as until something is stored under it. Lasts for this process only.
    void registerDefault(const QString& key, const PropertyList& value);

    /// What is stored, of whatever type, leaving the registered default aside.
    std::optional<PropertyList> storedValue(const QString& key) const;

    std::optional<bool> boolean(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    /// An integer reads as a number too.
    std::optional<double> number(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    std::optional<QStringList> texts(const QString& key) const;
    std::optional<Date> date(const QString& key) const;

    /// No value removes the key. If the disk refuses, the value holds for this process and is
    /// written with the next change.
    void set(const QString& key, const std::optional<PropertyList>& value);
    void remove(const QString& key) { set(key, std::nullopt); }

    /// Whether every change is on the disk; also takes up another instance's changes.
    bool synchronize();

Q_SIGNALS:
    void changed(const QString& key);

private:
    template <class Read>
    auto read(const QString& key, Read readValue) const;

    PreferenceDomain& m_domain;
    mutable std::mutex m_mutex;
    PropertyList::Dictionary m_registered;
};

} // namespace wexla

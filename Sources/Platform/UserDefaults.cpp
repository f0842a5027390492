/*
 * Reads typed settings from a preference domain and falls back on defaults registered in memory.
 * Each typed getter hands its own conversion to one shared lookup, which tries the stored value
 * before the registered one. A change is written through the domain to the disk and then announced
 * by a signal. The mutex here guards only the registered defaults, as the domain does its own
 * locking.
 */
#include "Platform/UserDefaults.h"

#include "Support/Log.h"

namespace wexla {
namespace {

template <class T>
std::optional<T> exactly(const PropertyList& value)
{
    return value.get<T>() ? std::optional(*value.get<T>()) : std::nullopt;
}

std::optional<double> anyNumber(const PropertyList& value)
{
    // Whole numbers are tried first: a stored integer 3 reads as 3.0, while 2.5 falls through to
    // the double.
    const auto whole = exactly<qint64>(value);
    return whole ? static_cast<double>(*whole) : exactly<double>(value);
}

} // namespace

UserDefaults& UserDefaults::standard()
{
    static std::mutex mutex;
    static std::map<const PreferenceDomain*, UserDefaults> instances;

    // Keyed by the domain, which follows the home folder.
    PreferenceDomain& domain = PreferenceDomain::named(PreferenceDomain::applicationID);
    const std::scoped_lock lock(mutex);
    // try_emplace builds the object inside its map node, which a QObject needs because it can be
    // neither copied nor moved.
    return instances.try_emplace(&domain, domain).first->second;
}

UserDefaults::UserDefaults(PreferenceDomain& domain) : m_domain(domain) {}

template <class Read>
auto UserDefaults::read(const QString& key, Read readValue) const
{
    using Result = std::invoke_result_t<Read, PropertyList>;
    if (const auto stored = storedValue(key)) {
        // The test is on the optional, not on what it holds, so a stored false or 0 is returned.
        // Only a value that does not convert goes on to the registered default.
        if (Result value = std::invoke(readValue, *stored))
            return value;
    }

    const std::scoped_lock lock(m_mutex);
    const auto registered = m_registered.find(key);
    return registered == m_registered.end() ? Result() : std::invoke(readValue, registered->second);
}

void UserDefaults::registerDefault(const QString& key, const PropertyList& value)
{
    const std::scoped_lock lock(m_mutex);
    m_registered.insert_or_assign(key, value);
}

std::optional<PropertyList> UserDefaults::storedValue(const QString& key) const
{
    return m_domain.value(key);
}

std::optional<bool> UserDefaults::boolean(const QString& key) const
{
    return read(key, exactly<bool>);
}

std::optional<qint64> UserDefaults::integer(const QString& key) const
{
    return read(key, exactly<qint64>);
}

std::optional<double> UserDefaults::number(const QString& key) const
{
    return read(key, anyNumber);
}

std::optional<QString> UserDefaults::text(const QString& key) const
{
    return read(key, exactly<QString>);
}

std::optional<QStringList> UserDefaults::texts(const QString& key) const
{
    return read(key, &PropertyList::texts);
}

std::optional<Date> UserDefaults::date(const QString& key) const
{
    return read(key, exactly<Date>);
}

void UserDefaults::set(const QString& key, const std::optional<PropertyList>& value)
{
    // A value that the file cannot hold would stay pending, and fail every later write with it.
    if (value && !attempt([&] { value->toXml(); })) {
        logLine("UserDefaults: refused an unwritable value for the setting " + key);
        return;
    }

    // Compared before the change goes in, since afterwards the two would be equal. Setting 5 over
    // a stored 5 still synchronizes but emits nothing; storing a value equal to the registered
    // default over no stored value does count as a change.
    const bool isChange = storedValue(key) != value;
    m_domain.setValue(key, value);
    if (!synchronize())
        logLine("UserDefaults: could not save the setting " + key);
    // Emitted even if the save failed, because readers in this process already get the new value.
    // No lock of this object is held here, so a directly connected slot may read settings.
    if (isChange)
        Q_EMIT changed(key);
}

bool UserDefaults::synchronize()
{
    return m_domain.synchronize();
}

} // namespace wexla

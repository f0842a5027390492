/*
 * Keeps the contents of a property list file in memory, together with the changes not yet written
 * to it. A change goes both into the values, which readers see at once, and into the pending
 * changes, which a synchronize replays over a fresh read of the file. With nothing pending,
 * synchronize only rereads the file. One mutex per view guards both maps.
 */
#include "Platform/PreferenceDomain.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Paths.h"

namespace wexla {
namespace {

using Dictionary = PropertyList::Dictionary;

Dictionary readOrEmpty(const QString& path)
{
    const auto list = PropertyList::dictionaryAt(path);
    return list ? *list->get<Dictionary>() : Dictionary();
}

/// What is about to be written over: an unreadable file throws, and a damaged one is set aside.
Dictionary readForWriting(const QString& path)
{
    if (!Files::status(path))
        return {};

    const QByteArray bytes = Files::read(path);
    if (const auto list = attempt([&] { return PropertyList::parse(bytes); });
        list && list->get<Dictionary>())
        return *list->get<Dictionary>();
    // A list whose root is not a dictionary ends up here as well, so its bytes are kept under
    // another name before the new file takes the path.
    Files::moveAside(path);
    return {};
}

void applyChange(Dictionary& values, const QString& key, const std::optional<PropertyList>& value)
{
    if (value)
        values.insert_or_assign(key, *value);
    else
        values.erase(key);
}

} // namespace

PreferenceDomain& PreferenceDomain::named(const QString& domain)
{
    static std::mutex mutex;
    static std::map<QString, PreferenceDomain> domains;

    // The path is the key, so another home folder gives another view. References handed out
    // earlier stay valid, since map nodes do not move and nothing is erased.
    const QString path = physicalPath(domain);
    const std::scoped_lock lock(mutex);
    return domains.try_emplace(path, path).first->second;
}

QString PreferenceDomain::physicalPath(const QString& domain)
{
    return (domain.startsWith(u'/') ? domain : Locations::inHome("Library/Preferences/" + domain)) + ".plist";
}

// m_path is declared before m_values and so is already set when the file is read.
PreferenceDomain::PreferenceDomain(QString path) : m_path(std::move(path)), m_values(readOrEmpty(m_path)) {}

Dictionary PreferenceDomain::values() const
{
    const std::scoped_lock lock(m_mutex);
    return m_values;
}

std::optional<PropertyList> PreferenceDomain::value(const QString& key) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

void PreferenceDomain::setValue(const QString& key, const std::optional<PropertyList>& value)
{
    const std::scoped_lock lock(m_mutex);
    applyChange(m_values, key, value);
    // Only the latest change to a key is kept. An empty optional stays in the map as a removal to
    // replay.
    m_changes.insert_or_assign(key, value);
}

bool PreferenceDomain::synchronize()
{
    const std::scoped_lock lock(m_mutex);
    if (!m_changes.empty())
        return attempt([&] { writeChanges(); });

    m_values = readOrEmpty(m_path);
    return true;
}

void PreferenceDomain::writeChanges()
{
    Files::createDirectories(Paths::parent(m_path));
    // The lock file lies beside the list, so the folder has to exist first. The lock is held from
    // the read to the write, or another instance's change could fall between them and be lost.
    const FileLock otherInstances(m_path + ".lock");

    Dictionary merged = readForWriting(m_path);
    for (const auto& [key, value] : m_changes)
        applyChange(merged, key, value);
    Files::writeAtomically(m_path, PropertyList(merged).toXml());

    // Reached only if the write did not throw, so a failure leaves the values and the pending
    // changes as they were.
    m_values = std::move(merged);
    m_changes.clear();
}

} // namespace wexla

/*
 * Finds files and language folders below a bundle's path and loads string tables from them.
 * `stringTable` reads through `contents`, and a bundle from `localization` works like any other.
 */
#include "WexlaLocalizationKit/ResourceBundle.h"

#include "Support/Paths.h"
#include "Support/PropertyList.h"

#include <QFile>
#include <QFileInfo>

namespace wexla {

std::optional<QByteArray> ResourceBundle::contents(const QString& relativePath) const
{
    QFile file(Paths::join(path, relativePath));
    // `isFile` rules out folders; a file that cannot be opened also gives nothing.
    return QFileInfo(file).isFile() && file.open(QFile::ReadOnly) ? std::optional(file.readAll())
                                                                  : std::nullopt;
}

std::optional<ResourceBundle> ResourceBundle::localization(const QString& language) const
{
    const ResourceBundle folder{Paths::join(path, language + ".lproj")};
    return Paths::isFileName(language) && QFileInfo(folder.path).isDir() ? std::optional(folder)
                                                                         : std::nullopt;
}

StringTable ResourceBundle::stringTable(const QString& name) const
{
    const auto list = attempt([&] { return PropertyList::parse(contents(name + ".strings").value_or("")); });
    if (!list || !list->get<PropertyList::Dictionary>())
        return {};

    StringTable table;
    for (const auto& [key, value] : *list->get<PropertyList::Dictionary>()) {
        if (!value.get<QString>())
            return {};
        // The table is all or nothing: one value that is not a text discards the entries gathered
        // so far.
        table.insert(key, *value.get<QString>());
    }
    return table;
}

} // namespace wexla

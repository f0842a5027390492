#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace wexla {

using StringTable = QHash<QString, QString>;

/// A folder of resources, on disk or compiled into the program.
struct ResourceBundle {
    static constexpr auto defaultTable = "Localizable";

    QString path;

    /// The application's own: the contents of `Resources/`.
    static ResourceBundle main() { return {":/"}; }

    /// The bytes of the file at that path below the bundle.
    std::optional<QByteArray> contents(const QString& relativePath) const;

    /// The folder "<language>.lproj", if the bundle has one.
    std::optional<ResourceBundle> localization(const QString& language) const;

    /// Empty unless "<name>.strings" is there and maps texts to texts.
    StringTable stringTable(const QString& name = defaultTable) const;

    bool operator==(const ResourceBundle&) const = default;
};

} // namespace wexla

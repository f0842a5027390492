#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "Support/PropertyList.h"

#include <ostream>

namespace wexla {

void PrintTo(const Plugin& plugin, std::ostream* out);

namespace test {

/// A record as a scan would give it, with no bundle behind it.
Plugin makePlugin(const QString& name, const std::optional<QString>& vendor = "Acme",
                  PluginFormat format = PluginFormat::vst3, const std::optional<QString>& version = "1.0.0");

/// The header of a thin or universal executable; the names are "arm64", "x86_64" and "i386".
QByteArray machOHeader(const QStringList& architectures);

enum class InstallScope { user, system };

/// The folder that a scan searches for the format.
QString pluginFolder(PluginFormat format, InstallScope scope = InstallScope::user);

/// A bundle to put on disk: `install({.name = "Big Verb", .format = PluginFormat::au})`.
struct Bundle {
    QString name;
    /// Scanners take the vendor from the identifier, so only an Audio Unit keeps its blanks.
    QString vendor = "Acme";
    PluginFormat format = PluginFormat::vst3;
    QString version = "1.0.0";
    /// AAX is always installed for the whole system.
    InstallScope scope = InstallScope::user;
    QStringList architectures = {"x86_64", "arm64"};
    /// The plug-ins of an Audio Unit bundle that holds several.
    QStringList components;
    /// Added to the Info.plist, replacing what it would hold.
    PropertyList::Dictionary info;
};

/// Writes the bundle into its plug-in folder and returns its path.
QString install(const Bundle& bundle);

} // namespace test
} // namespace wexla

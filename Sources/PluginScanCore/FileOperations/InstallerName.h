#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <optional>
#include <vector>

namespace wexla {

/// What can be told from the name of a downloaded file.
namespace InstallerName {

/// A disk image, a package or an archive.
bool isInstaller(const QString& fileName);

/// With dots, however the name writes it: "Verb_v2_1_0_x86_64.zip" gives "2.1.0".
std::optional<QString> version(const QString& fileName);

} // namespace InstallerName

/// Tells which installed plug-in an installer seems to belong to.
class InstallerMatcher {
public:
    explicit InstallerMatcher(const std::vector<Plugin>& installed);

    /// The longest plug-in name that occurs in the file's, counting letters and digits only.
    std::optional<QString> pluginName(const QString& fileName) const;

private:
    struct Candidate {
        QString name;
        QString compactName;
    };

    std::vector<Candidate> m_longestFirst;
};

} // namespace wexla

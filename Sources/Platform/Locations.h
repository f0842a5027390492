#pragma once

#include <QString>

/// Where things are. The Mac's own layout is used on every system, so that a library copied from a
/// Mac is found as it stands.
namespace wexla::Locations {

QString home();

/// A path below the user's home folder: `inHome("Library/Audio/Plug-Ins/VST3")`.
QString inHome(const QString& relativePath);

/// The path with a leading "~" written out as the home folder.
QString expandingTilde(const QString& path);

/// A machine-wide path such as "/Library/Audio/Plug-Ins/VST3", below `QUENDREL_SYSTEM_ROOT` if set.
QString inSystem(const QString& absolutePath);

/// A file or folder in the application's support folder, which need not exist yet.
QString inSupportFolder(const QString& name);

} // namespace wexla::Locations

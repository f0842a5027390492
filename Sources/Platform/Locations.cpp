#include "Platform/Locations.h"

#include "Support/Environment.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QDir>

namespace wexla::Locations {

QString home()
{
    return QDir::homePath();
}

QString inHome(const QString& relativePath)
{
    return Paths::join(home(), relativePath);
}

QString expandingTilde(const QString& path)
{
    return path == "~" || path.startsWith("~/") ? inHome(path.sliced(1)) : path;
}

QString inSystem(const QString& absolutePath)
{
    return Paths::join(Text::nonEmpty(environmentValue("QUENDREL_SYSTEM_ROOT")).value_or("/"), absolutePath);
}

QString inSupportFolder(const QString& name)
{
    return Paths::join(inHome("Library/Application Support/Quendrel"), name);
}

} // namespace wexla::Locations

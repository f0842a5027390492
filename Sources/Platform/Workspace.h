#pragma once

#include <QUrl>

#include <optional>

namespace wexla {

/// The other programs on the desktop.
class Workspace {
public:
    virtual ~Workspace() = default;

    /// Hands a web address, a mailto link or a file to its default program; false if none took it.
    virtual bool open(const QUrl& url) = 0;
    virtual bool openApplication(const QString& path) = 0;
    /// Shows the item in the file manager.
    virtual void reveal(const QString& path) = 0;

    // These two may be called on any thread.
    virtual std::optional<QString> applicationPath(const QString& bundleIdentifier) const = 0;
    /// The bytes of an image file.
    virtual std::optional<QByteArray> applicationIcon(const QString& path) const = 0;
};

} // namespace wexla

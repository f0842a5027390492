#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace wexla::test {

/// A temporary folder on another volume than the scratch.
class OtherVolume {
public:
    OtherVolume();

    /// False on a machine that has no such volume.
    bool isAvailable() const;
    QString path(const QString& relativePath) const { return m_folder.filePath(relativePath); }

private:
    QTemporaryDir m_folder;
};

/// Writes a small bundle with what a careless copy would lose: a link, modes and an old date.
QString writeBundle(const QString& path);

/// By relative path, the mode, date and content of everything at the path. Empty if nothing is there.
QMap<QString, QByteArray> snapshot(const QString& path);

/// The folder's entries in order, hidden ones included.
QStringList namesIn(const QString& folder);

/// Runs the action, and any process that it starts, as a user whom permissions bind. For root that is
/// "nobody", who is first given the scratch and the other folders.
void asOrdinaryUser(const std::function<void()>& action, const QStringList& otherFolders = {});

} // namespace wexla::test

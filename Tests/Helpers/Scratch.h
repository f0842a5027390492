#pragma once

#include <QString>
#include <QTemporaryDir>

namespace wexla::test {

/// A fresh home folder and system root for as long as it lives, with every override of the
/// application's paths cleared. Each test runs inside one without asking.
class Scratch {
public:
    Scratch();

    /// Gives every test of this program a scratch of its own.
    static void installForEveryTest();

private:
    QTemporaryDir m_folder;
};

/// A path in the current scratch, outside its home and its system root.
QString scratchPath(const QString& relativePath = {});

/// Writes the file, with any folders it needs, and returns its path.
QString writeFile(const QString& path, const QByteArray& contents = {});
QString makeFolder(const QString& path);
QString makeLink(const QString& path, const QString& target);
QString makePipe(const QString& path);

} // namespace wexla::test

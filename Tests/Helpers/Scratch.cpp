/*
 * Gives a test a folder tree of its own and points the environment of the process at it. A
 * listener creates a `Scratch` before each test and destroys it afterwards, and `QTemporaryDir`
 * then removes the tree. The helpers that make files, folders, links and pipes create the parent
 * folders and return the path they were given, so calls can be nested.
 */
#include "Helpers/Scratch.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QDir>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace wexla::test {
namespace {

void clearOverrides()
{
    // The names come from a snapshot, so the loop can unset variables as it goes.
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
        for (const char* prefix : {"QUENDREL_", "DUVEZIRIDI_", "WEXLA_MANAGER_", "BRENHOLT_"}) {
            if (name.startsWith(prefix))
                qunsetenv(qUtf8Printable(name));
        }
    }
}

class ScratchPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_scratch.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_scratch.reset(); }

    std::optional<Scratch> m_scratch;
};

} // namespace

Scratch::Scratch() : m_folder(Files::resolved(QDir::tempPath()) + "/wexla-XXXXXX")
{
    // Must come before the lines below, as `QUENDREL_SYSTEM_ROOT` has one of the cleared prefixes.
    clearOverrides();
    qputenv("HOME", makeFolder(m_folder.filePath("home")).toUtf8());
    qputenv("QUENDREL_SYSTEM_ROOT", makeFolder(m_folder.filePath("system")).toUtf8());
    qputenv("XDG_DATA_HOME", Locations::inHome(".local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", Locations::inHome(".config").toUtf8());
    Files::createDirectories(m_folder.filePath("run"));
    qputenv("XDG_RUNTIME_DIR", m_folder.filePath("run").toUtf8());
    // No bus answers here, so the user's own keyring is out of reach.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_folder.filePath("no-bus").toUtf8());
}

void Scratch::installForEveryTest()
{
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new ScratchPerTest);
}

QString scratchPath(const QString& relativePath)
{
    // Home lies directly in the scratch folder, so its parent is the scratch itself: "accounts"
    // ends up beside "home" and "system".
    return Paths::join(Paths::parent(Locations::home()), relativePath);
}

QString writeFile(const QString& path, const QByteArray& contents)
{
    makeFolder(Paths::parent(path));
    File(path, O_WRONLY | O_CREAT | O_TRUNC, 0644).write(contents);
    return path;
}

QString makeFolder(const QString& path)
{
    std::filesystem::create_directories(path.toStdString());
    return path;
}

QString makeLink(const QString& path, const QString& target)
{
    makeFolder(Paths::parent(path));
    // The target need not exist, but a path that is already taken throws.
    std::filesystem::create_symlink(target.toStdString(), path.toStdString());
    return path;
}

QString makePipe(const QString& path)
{
    makeFolder(Paths::parent(path));
    if (::mkfifo(nativePath(path).constData(), 0600) != 0)
        throw PosixError(path);
    return path;
}

} // namespace wexla::test

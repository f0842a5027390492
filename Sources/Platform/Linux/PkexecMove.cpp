#include "Platform/Linux/PkexecMove.h"

#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QProcess>
#include <QStandardPaths>

namespace wexla {
namespace {

using Failure = AuthorisedMove::Failure;

// What runs as root is never looked up on the user's PATH.
constexpr auto moveProgram = "/bin/mv";
constexpr auto makeFolderProgram = "/bin/mkdir";

constexpr int dismissedStatus = 126;
constexpr int notAuthorisedStatus = 127;

std::optional<Failure> runAuthorised(const QStringList& command)
{
    const QString pkexec = QStandardPaths::findExecutable("pkexec");
    if (pkexec.isEmpty())
        return Failure{Failure::Kind::notAuthorised, std::nullopt};

    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // Its own agent would ask on a terminal that nobody is looking at.
    process.start(pkexec, QStringList{"--disable-internal-agent"} + command);
    if (!process.waitForStarted(-1))
        return Failure{Failure::Kind::notStarted, std::nullopt};
    process.waitForFinished(-1);

    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (status == 0)
        return std::nullopt;
    const bool isRefusal = status == dismissedStatus || status == notAuthorisedStatus;
    return Failure{isRefusal ? Failure::Kind::notAuthorised : Failure::Kind::failed,
                   Text::nonEmpty(Text::trimmed(QString::fromUtf8(process.readAllStandardError())))};
}

QStringList moveCommand(const QString& source, const QString& destination)
{
    return {moveProgram, "--no-clobber", "--no-target-directory", "--", source, destination};
}

/// Every command costs the user a password, so all items that keep their names share one.
std::vector<QStringList> trashCommands(const QStringList& paths, const QHash<QString, QString>& trashPaths,
                                       const QString& trashFolder)
{
    std::vector<QStringList> commands;
    QStringList keepingTheirNames;
    for (const QString& path : paths) {
        if (Paths::lastComponent(path) == Paths::lastComponent(trashPaths[path]))
            keepingTheirNames.append(path);
        else
            commands.push_back(moveCommand(path, trashPaths[path]));
    }
    if (!keepingTheirNames.isEmpty()) {
        const QStringList command = {moveProgram, "--no-clobber", "--target-directory", trashFolder, "--"};
        commands.insert(commands.begin(), command + keepingTheirNames);
    }
    return commands;
}

std::optional<Failure> runUntilOneFails(const std::vector<QStringList>& commands)
{
    for (const QStringList& command : commands) {
        if (auto failure = runAuthorised(command))
            return failure;
    }
    return std::nullopt;
}

} // namespace

AuthorisedMove::Outcome PkexecMove::moveToTrash(const QStringList& paths)
{
    const std::scoped_lock lock(m_mutex);

    Outcome outcome;
    QHash<QString, QString> reserved;
    try {
        for (const QString& path : paths)
            reserved.insert(path, m_trash.reserve(path));
        outcome.failure = runUntilOneFails(trashCommands(paths, reserved, m_trash.folders().constFirst()));
    } catch (const Error& error) {
        outcome.failure = Failure{Failure::Kind::failed, errorDescription(error)};
    }

    // The exit status does not tell which items moved; the disk does.
    for (const auto& [path, trashPath] : reserved.asKeyValueRange()) {
        if (Files::exists(trashPath, Links::noFollow) && !Files::exists(path, Links::noFollow))
            outcome.trashPaths.insert(path, trashPath);
        m_trash.releaseIfVacant(trashPath);
    }
    return outcome;
}

std::optional<Failure> PkexecMove::putBack(const QString& trashPath, const QString& destination)
{
    const std::scoped_lock lock(m_mutex);

    std::vector<QStringList> commands;
    if (const QString folder = Paths::parent(destination); !Files::isDirectory(folder))
        commands.push_back({makeFolderProgram, "--parents", "--", folder});
    commands.push_back(moveCommand(trashPath, destination));

    auto failure = runUntilOneFails(commands);
    m_trash.releaseIfVacant(trashPath);
    return failure;
}

} // namespace wexla

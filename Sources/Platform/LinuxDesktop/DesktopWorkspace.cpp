#include "Platform/LinuxDesktop/DesktopWorkspace.h"

#include "Platform/Linux/ApplicationBundles.h"
#include "Support/Paths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

namespace wexla {
namespace {

/// Qt counts a link as opened once the desktop's opener has started, even if that then finds no program.
bool lacksMailProgram()
{
    constexpr int patienceInMilliseconds = 3000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", "x-scheme-handler/mailto"});
    if (!query.waitForStarted())
        return false;
    query.waitForFinished(patienceInMilliseconds);
    return query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool DesktopWorkspace::open(const QUrl& url)
{
    if (url.scheme() == u"mailto" && lacksMailProgram())
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopWorkspace::openApplication(const QString& path)
{
    const auto program = ApplicationBundles::executable(path);
    if (program && QProcess::startDetached(*program, {}))
        return true;
    reveal(path);
    return false;
}

void DesktopWorkspace::reveal(const QString& path)
{
    if (path.isEmpty())
        return;

    auto* request = new QProcess(QCoreApplication::instance());
    const auto finish = [request, path](bool wasShown) {
        // Without a file manager that can select an item, its folder is the next best.
        if (!wasShown)
            QDesktopServices::openUrl(QUrl::fromLocalFile(Paths::parent(path)));
        request->deleteLater();
    };
    QObject::connect(request, &QProcess::finished, request, [finish](int status) { finish(status == 0); });
    QObject::connect(request, &QProcess::errorOccurred, request, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });

    // A comma would split the array.
    const QString item = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).replace(',', "%2C");
    request->start("dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.FileManager1",
                                 "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1.ShowItems",
                                 "array:string:" + item, "string:"});
}

std::optional<QString> DesktopWorkspace::applicationPath(const QString& bundleIdentifier) const
{
    return ApplicationBundles::find(bundleIdentifier);
}

std::optional<QByteArray> DesktopWorkspace::applicationIcon(const QString& path) const
{
    return ApplicationBundles::icon(path);
}

} // namespace wexla

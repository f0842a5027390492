/*
 * Checks the answer for a mail link when the opener itself accepts every link, so that only the
 * reply of xdg-mime can make the difference.
 */
#include "Helpers/Testing.h"
#include "Platform/LinuxDesktop/DesktopWorkspace.h"

#include <QDesktopServices>
#include <QFile>
#include <QScopeGuard>
#include <QTextBrowser>

namespace wexla::test {

TEST(DesktopWorkspace, AMailLinkCountsAsOpenedOnlyIfThereIsAMailProgram)
{
    // Like the desktop's opener, this takes every link.
    QTextBrowser opener;
    QDesktopServices::setUrlHandler("mailto", &opener, "anchorClicked");
    // The capture reads PATH now, before it is replaced below, and the guard puts it back even if
    // the test leaves early.
    const auto restore = qScopeGuard([path = qgetenv("PATH")] {
        qputenv("PATH", path);
        QDesktopServices::unsetUrlHandler("mailto");
    });
    // With one folder in PATH, the script written below is the only xdg-mime to be found. It still
    // runs, because it names its shell by an absolute path.
    qputenv("PATH", scratchPath("bin").toUtf8());
    const auto opensWith = [](const QByteArray& mailProgram) {
        QFile::setPermissions(writeFile(scratchPath("bin/xdg-mime"), "#!/bin/sh\necho " + mailProgram),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return DesktopWorkspace().open(QUrl("mailto:support@wexla.example"));
    };

    EXPECT_TRUE(opensWith("mail.desktop"));
    EXPECT_FALSE(opensWith(""));
}

} // namespace wexla::test

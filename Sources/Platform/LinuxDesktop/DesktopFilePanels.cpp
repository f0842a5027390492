#include "Platform/LinuxDesktop/DesktopFilePanels.h"

#include "Platform/Locations.h"
#include "Support/Paths.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

namespace wexla {

namespace {

/// On the heap, because its window may be destroyed while it runs.
QFileDialog* makeDialog(const std::optional<FileType>& type)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow());
    if (!QDir(dialog->directory()).absolutePath().startsWith(Locations::home()))
        dialog->setDirectory(Locations::home());
    if (type)
        dialog->setNameFilter(type->name + " (*." + type->extensions.join(" *.") + ")");
    return dialog;
}

std::optional<QString> run(const QPointer<QFileDialog>& dialog)
{
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QStringList paths = accepted && dialog ? dialog->selectedFiles() : QStringList();
    delete dialog;
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

} // namespace

std::optional<QString> DesktopFilePanels::open(const OpenPanel& panel)
{
    QFileDialog* const dialog = makeDialog(panel.type);
    const bool choosesFolder = panel.choice == OpenPanel::Choice::folder;
    dialog->setFileMode(choosesFolder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::ShowDirsOnly, choosesFolder);
    if (panel.message)
        dialog->setWindowTitle(*panel.message);
    if (panel.prompt)
        dialog->setLabelText(QFileDialog::Accept, *panel.prompt);

    // No desktop's own panel chooses files and folders alike; in Qt's, entering a package chooses it.
    std::optional<QString> package;
    if (panel.choice == OpenPanel::Choice::fileOrPackage && panel.type) {
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        QObject::connect(dialog, &QFileDialog::directoryEntered, dialog, [&](const QString& folder) {
            if (panel.type->extensions.contains(Paths::extension(folder), Qt::CaseInsensitive)) {
                package = folder;
                dialog->setDirectory(Paths::parent(folder));
                dialog->reject();
            }
        });
    }
    const auto path = run(dialog);
    return package ? package : path;
}

std::optional<QString> DesktopFilePanels::save(const SavePanel& panel)
{
    QFileDialog* const dialog = makeDialog(panel.type);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (panel.type)
        dialog->setDefaultSuffix(panel.type->extensions.value(0));
    // The name may come from a file that somebody else made, and must not choose the folder.
    dialog->selectFile(QString(panel.proposedName).replace('/', '-'));
    return run(dialog);
}

} // namespace wexla

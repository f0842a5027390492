#include "Platform/LinuxDesktop/DesktopFilePanels.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

namespace wexla {

namespace {

/// Also chooses folders with certain extensions, as if they were files.
class FileDialog : public QFileDialog {
public:
    FileDialog(const std::optional<wexla::FileType>& type, bool choosesPackages)
        : QFileDialog(QApplication::activeWindow())
    {
        // No desktop's own panel chooses files and folders alike.
        setOption(DontUseNativeDialog, choosesPackages);
        resize(820, 520);
        if (!directory().absolutePath().startsWith(Locations::home()))
            setDirectory(Locations::home());
        if (type)
            setNameFilter(type->name + " (*." + type->extensions.join(" *.") + ")");
        if (type && choosesPackages)
            m_packageExtensions = type->extensions;
        connect(this, &QFileDialog::directoryEntered, this, &FileDialog::choosePackage);
    }

    /// Runs the dialog and deletes it, unless its window has done so meanwhile.
    static std::optional<QString> run(const QPointer<FileDialog>& dialog)
    {
        const bool accepted = dialog->exec() == Accepted && dialog;
        const auto path = accepted ? dialog->m_package.value_or(dialog->selectedFiles().value(0)) : QString();
        delete dialog;
        return Text::nonEmpty(path);
    }

private:
    void accept() override
    {
        if (!choosePackage(selectedFiles().value(0)))
            QFileDialog::accept();
    }

    bool choosePackage(const QString& path)
    {
        if (!m_packageExtensions.contains(Paths::extension(path), Qt::CaseInsensitive)
            || !Files::isDirectory(path))
            return false;
        m_package = path;
        // The next panel opens where this one was left.
        setDirectory(Paths::parent(path));
        done(Accepted);
        return true;
    }

    QStringList m_packageExtensions;
    std::optional<QString> m_package;
};

} // namespace

std::optional<QString> DesktopFilePanels::open(const OpenPanel& panel)
{
    auto* dialog = new FileDialog(panel.type, panel.choice == OpenPanel::Choice::fileOrPackage);
    const bool choosesFolder = panel.choice == OpenPanel::Choice::folder;
    dialog->setFileMode(choosesFolder ? QFileDialog::Directory : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::ShowDirsOnly, choosesFolder);
    if (panel.message)
        dialog->setWindowTitle(*panel.message);
    if (panel.prompt)
        dialog->setLabelText(QFileDialog::Accept, *panel.prompt);
    return FileDialog::run(dialog);
}

std::optional<QString> DesktopFilePanels::save(const SavePanel& panel)
{
    auto* dialog = new FileDialog(panel.type, false);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (panel.type)
        dialog->setDefaultSuffix(panel.type->extensions.value(0));
    // The name may come from a file that somebody else made, and must not choose the folder.
    dialog->selectFile(QString(panel.proposedName).replace('/', '-'));
    return FileDialog::run(dialog);
}

} // namespace wexla

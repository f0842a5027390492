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

/// Also chooses files and folders alike: the confirming button takes a selected folder, and entering a
/// folder that has one of the type's extensions takes it, as a file.
class FileDialog : public QFileDialog {
public:
    FileDialog(const std::optional<wexla::FileType>& type, bool choosesFolders)
        : QFileDialog(QApplication::activeWindow()), m_choosesFolders(choosesFolders)
    {
        // No desktop's own panel chooses files and folders alike.
        setOption(DontUseNativeDialog, choosesFolders);
        resize(820, 520);
        if (!directory().absolutePath().startsWith(Locations::home()))
            setDirectory(Locations::home());
        if (type)
            setNameFilter(type->name + " (*." + type->extensions.join(" *.") + ")");
        if (type && choosesFolders)
            m_extensions = type->extensions;
        connect(this, &QFileDialog::directoryEntered, this, &FileDialog::choosePackage);
    }

    /// Runs the dialog and deletes it, unless its window has done so meanwhile.
    static std::optional<QString> run(const QPointer<FileDialog>& dialog)
    {
        const bool accepted = dialog->exec() == Accepted && dialog;
        const auto path =
            accepted ? dialog->m_chosenFolder.value_or(dialog->selectedFiles().value(0)) : QString();
        delete dialog;
        return Text::nonEmpty(path);
    }

private:
    void accept() override
    {
        const QString path = selectedFiles().value(0);
        if (!m_choosesFolders)
            return QFileDialog::accept();
        if (Files::isDirectory(path))
            return choose(path);
        // A name typed by hand passes no filter.
        if (m_extensions.isEmpty() || hasTypesExtension(path))
            QFileDialog::accept();
    }

    void choosePackage(const QString& path)
    {
        if (hasTypesExtension(path) && Files::isDirectory(path))
            choose(path);
    }

    bool hasTypesExtension(const QString& path) const
    {
        return m_extensions.contains(Paths::extension(path), Qt::CaseInsensitive);
    }

    void choose(const QString& folder)
    {
        m_chosenFolder = folder;
        // The next panel opens where this one was left.
        setDirectory(Paths::parent(folder));
        done(Accepted);
    }

    bool m_choosesFolders;
    QStringList m_extensions;
    std::optional<QString> m_chosenFolder;
};

} // namespace

std::optional<QString> DesktopFilePanels::open(const OpenPanel& panel)
{
    auto* dialog = new FileDialog(panel.type, panel.choice == OpenPanel::Choice::fileOrFolder);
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

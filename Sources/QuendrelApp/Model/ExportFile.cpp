/*
 * Asks for a path, lets the caller's writer fill it and turns a failure into a message on the
 * model.
 */
#include "QuendrelApp/Model/ExportFile.h"

#include "QuendrelApp/Model/ScanModel.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

void ExportFile::write(const QString& text, const QString& path)
{
    Files::writeAtomically(path, text.toUtf8(), Files::Access::ordinary);
}

QString ExportFile::failureMessage(const std::exception& error, const QString& destination)
{
    QString reason = Text::trimmed(errorDescription(error));
    // The message adds its own full stop, so “Disk is full.” goes in as “Disk is full”. Only one
    // is removed.
    if (reason.endsWith(u'.') || reason.endsWith(u'。'))
        reason.chop(1);
    return localized("Export failed for “%@”: %@. Choose another location and try again.",
                     Paths::lastComponent(destination), reason);
}

std::optional<QString> ExportFile::save(ScanModel& model, FilePanels& panels, const SavePanel& panel,
                                        const std::function<void(const QString&)>& writer)
{
    const auto path = panels.save(panel);
    if (!path)
        return std::nullopt;
    try {
        writer(*path);
        return path;
    } catch (const Error& error) {
        // Only Error is reported this way; an exception of an unrelated type passes through to the
        // caller.
        model.setLastError(failureMessage(error, *path));
        return std::nullopt;
    }
}

} // namespace wexla

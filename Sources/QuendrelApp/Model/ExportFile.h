#pragma once

#include "Platform/FilePanels.h"

#include <exception>
#include <functional>

namespace wexla {
class ScanModel;
}

namespace wexla::ExportFile {

/// Writes the text as UTF-8. When it throws, an earlier file at the path is as it was.
void write(const QString& text, const QString& path);

/// What to put into `ScanModel::setLastError` when an export could not be written.
QString failureMessage(const std::exception& error, const QString& destination);

/// Asks where to save and has `writer` write there. Returns the path; nothing if the panel was cancelled, or
/// if the writer threw, which the model's `lastError` then reports.
std::optional<QString> save(ScanModel& model, FilePanels& panels, const SavePanel& panel,
                            const std::function<void(const QString& path)>& writer);

} // namespace wexla::ExportFile

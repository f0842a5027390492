#pragma once

#include <QString>

#include <exception>

namespace wexla::ExportFile {

/// Writes the text as UTF-8. When it throws, an earlier file at the path is as it was.
void write(const QString& text, const QString& path);

/// What to put into `ScanModel::setLastError` when an export could not be written.
QString failureMessage(const std::exception& error, const QString& destination);

} // namespace wexla::ExportFile

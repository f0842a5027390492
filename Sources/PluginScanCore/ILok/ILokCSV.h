#pragma once

#include "PluginScanCore/ILok/ILokLicenseRecord.h"

#include <QStringList>

#include <vector>

namespace wexla {

/// A row is stored exactly as it was read.
using ILokLicense = ILokLicenseRecord;

/// Reads the licence list that an iLok account exports. Nothing here fails or trims a cell.
namespace ILokCSV {

/// The fields of each row. A quote that is never closed takes the rest of the text.
std::vector<QStringList> parseRows(const QString& text);

/// Whether the header holds the title of any column that an export has. Only a file that does is
/// an iLok licence list, even one without rows or with some columns left out.
bool namesAColumn(const QString& text);

/// The licences below the title line and the header; none if the header has no "Product Name".
std::vector<ILokLicense> parse(const QString& text);

} // namespace ILokCSV
} // namespace wexla

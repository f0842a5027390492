#pragma once

#include <QStringList>

namespace wexla::test {

/// The lines that `pdftotext` finds on each page of the file, without the blank ones.
QList<QStringList> pdfPages(const QString& path);

} // namespace wexla::test

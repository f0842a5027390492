#pragma once

#include <QMap>
#include <QStringList>

namespace wexla::test {

/// The lines that `pdftotext` finds on each page of the file, without the blank ones.
QList<QStringList> pdfPages(const QString& path);

/// What `pdfinfo` tells of the file, by the names it gives: "Title", "Producer", "Page size"…
QMap<QString, QString> pdfInfo(const QString& path);

} // namespace wexla::test

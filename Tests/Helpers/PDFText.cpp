#include "Helpers/PDFText.h"

#include "Support/Collections.h"
#include "Support/Error.h"

#include <QProcess>

namespace wexla::test {

QList<QStringList> pdfPages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"});
    const bool succeeded = reader.waitForFinished(-1) && reader.exitCode() == 0;

    // It repairs what it can of a damaged file, and only complains.
    if (const QString complaints = reader.readAllStandardError(); !succeeded || !complaints.isEmpty())
        throw Error("pdftotext failed on " + path + ": " + complaints);

    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).chopped(1);
    return mapped<QList<QStringList>>(
        text.split(u'\f'), [](const QString& page) { return page.split(u'\n', Qt::SkipEmptyParts); });
}

} // namespace wexla::test

#include "Helpers/PDFText.h"

#include "Support/Collections.h"
#include "Support/Error.h"

#include <QProcess>

namespace wexla::test {

namespace {

/// What the program prints of the PDF at the path; the arguments go before the path.
QString output(const QString& program, const QStringList& arguments, const QString& path,
               const QStringList& after = {})
{
    QProcess reader;
    reader.start(program, arguments + QStringList{path} + after);
    const bool succeeded = reader.waitForFinished(-1) && reader.exitCode() == 0;

    // Poppler repairs what it can of a damaged file, and only complains.
    if (const QString complaints = reader.readAllStandardError(); !succeeded || !complaints.isEmpty())
        throw Error(program + " failed on " + path + ": " + complaints);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

QList<QStringList> pdfPages(const QString& path)
{
    const QString text = output("pdftotext", {"-raw", "-enc", "UTF-8"}, path, {"-"}).chopped(1);
    return mapped<QList<QStringList>>(
        text.split(u'\f'), [](const QString& page) { return page.split(u'\n', Qt::SkipEmptyParts); });
}

QMap<QString, QString> pdfInfo(const QString& path)
{
    QMap<QString, QString> info;
    for (const QString& line : output("pdfinfo", {"-enc", "UTF-8"}, path).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(u':');
        info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

} // namespace wexla::test

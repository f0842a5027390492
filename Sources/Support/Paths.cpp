#include "Support/Paths.h"

#include <QDir>

namespace wexla::Paths {
namespace {

QStringView withoutTrailingSeparators(QStringView path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

QString join(const QString& folder, const QString& relativePath)
{
    QStringView tail = relativePath;
    while (tail.startsWith(u'/'))
        tail = tail.sliced(1);
    if (folder.isEmpty() || tail.isEmpty())
        return folder.isEmpty() ? relativePath : folder;

    QString path = withoutTrailingSeparators(folder).toString();
    if (!path.endsWith(u'/'))
        path += u'/';
    return path += tail;
}

QString lastComponent(const QString& path)
{
    const QStringView whole = withoutTrailingSeparators(path);
    return (whole == u"/" ? whole : whole.sliced(whole.lastIndexOf(u'/') + 1)).toString();
}

QString parent(const QString& path)
{
    const QStringView whole = withoutTrailingSeparators(path);
    return withoutTrailingSeparators(whole.first(whole.lastIndexOf(u'/') + 1)).toString();
}

QString extension(const QString& path)
{
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.sliced(dot + 1) : QString();
}

QString stem(const QString& path)
{
    const qsizetype extensionSize = extension(path).size();
    return lastComponent(path).chopped(extensionSize > 0 ? extensionSize + 1 : 0);
}

QString standardized(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    // Qt keeps the steps above the root; the file system does not.
    while (clean.startsWith("/../"))
        clean.remove(0, 3);
    return clean == "/.." ? "/" : clean;
}

bool isInside(const QString& path, const QString& folder)
{
    const QString root = standardized(folder);
    const QString candidate = standardized(path);
    return !root.isEmpty() && candidate != root && candidate.startsWith(root == "/" ? root : root + u'/');
}

bool isPlain(const QString& path)
{
    return path.startsWith(u'/') && isFileName(lastComponent(path)) && !path.split(u'/').contains("..");
}

bool isFileName(const QString& text)
{
    return !text.isEmpty() && text != "." && text != ".." && !text.contains(u'/')
           && !text.contains(QChar::Null);
}

} // namespace wexla::Paths

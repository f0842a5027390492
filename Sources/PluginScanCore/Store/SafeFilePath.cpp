/*
 * Checks names and paths before they are used, and gives each kind of refusal its own error.
 * Identifiers must pass a strict character test, while file names only have to be a single name.
 * safeChildPath joins the two: it tests all components first, then appends them one by one through
 * safeAppend, which looks for a link at each step.
 */
#include "PluginScanCore/Store/SafeFilePath.h"

#include "Support/Files.h"
#include "Support/Paths.h"

#include <algorithm>

namespace wexla {

SafeFilePathError SafeFilePathError::unsafeComponent(const QString& kind, const QString& value)
{
    return {Kind::unsafeComponent,
            "Unsafe " + kind + " (must be 1...64 ASCII alnum/hyphen, no separators, no `..`): " + value};
}

SafeFilePathError SafeFilePathError::symlinkEncountered(const QString& path)
{
    return {Kind::symlinkEncountered, "Refusing to operate on a symlink: " + path};
}

SafeFilePathError SafeFilePathError::escapesRoot(const QString& path, const QString& root)
{
    return {Kind::escapesRoot,
            "Path escapes its declared root after resolution: " + path + " (root " + root + ")"};
}

SafeFilePathError SafeFilePathError::notADirectChild(const QString& path, const QString& parent)
{
    return {Kind::notADirectChild, "Path is not a direct child of " + parent + ": " + path};
}

SafeFilePathError SafeFilePathError::emptyComponent()
{
    return {Kind::emptyComponent, "Path component is empty."};
}

namespace SafeFilePath {
namespace {

constexpr qsizetype longestComponent = 64;

// A path that does not exist passes. If its status cannot be read, it is refused as though it were
// a link. The error thrown inside the try is not a PosixError, so the handler does not catch it.
void assertNotSymlink(const QString& path)
{
    try {
        if (const auto status = Files::status(path); status && status->kind == FileKind::symbolicLink)
            throw SafeFilePathError::symlinkEncountered(path);
    } catch (const PosixError& error) {
        throw SafeFilePathError::symlinkEncountered(path + " (lstat failed: " + systemMessage(error.code())
                                                    + ")");
    }
}

} // namespace

bool isSafePathComponent(const QString& text)
{
    // The bound is needed because isLetterOrNumber accepts letters of any script: "é" is 0xE9 and
    // fails it. Dots and slashes fail the second test, so ".." cannot pass.
    const auto isAllowed = [](QChar unit) {
        return unit.unicode() < 0x80 && (unit.isLetterOrNumber() || unit == u'-');
    };
    return !text.isEmpty() && text.size() <= longestComponent && std::ranges::all_of(text, isAllowed);
}

void assertSafePathComponent(const QString& text, const QString& kind)
{
    if (!isSafePathComponent(text))
        throw SafeFilePathError::unsafeComponent(kind, text);
}

QString safeChildPath(const QString& parent, const QStringList& components)
{
    // A bad component is found before the file system is touched. Empty ones are tested separately
    // to get their own error kind.
    for (const QString& component : components) {
        if (component.isEmpty())
            throw SafeFilePathError::emptyComponent();
        assertSafePathComponent(component, "path component");
    }

    QString path = Paths::standardized(parent);
    assertNotSymlink(path);
    // For parent "/r" and components "x" and "y", the paths "/r", "/r/x" and "/r/x/y" are checked
    // in turn. With no components, the standardized parent comes back.
    for (const QString& component : components)
        path = safeAppend(path, component);
    return path;
}

QString safeAppend(const QString& parent, const QString& leaf)
{
    // An empty parent would mean the working folder.
    if (parent.isEmpty() || leaf.isEmpty())
        throw SafeFilePathError::emptyComponent();
    if (!Paths::isFileName(leaf))
        throw SafeFilePathError::unsafeComponent("leaf", leaf);

    QString path = Paths::join(parent, leaf);
    assertNotSymlink(path);
    return path;
}

void assertDirectChild(const QString& parent, const QString& path)
{
    // Both folders are standardized, so that different spellings of one folder compare equal.
    if (!Paths::isFileName(Paths::lastComponent(path))
        || Paths::standardized(Paths::parent(path)) != Paths::standardized(parent))
        throw SafeFilePathError::notADirectChild(path, parent);
}

QString resolveUnderRoot(const QString& path, const QString& root)
{
    // Both sides are resolved, or a link within the root's own path would make an inside path look
    // outside. A path that cannot be resolved is refused like an escape.
    const auto resolvedPath = attempt([&] { return Files::resolved(path); });
    const auto resolvedRoot = attempt([&] { return Files::resolved(root); });
    if (!resolvedPath || !resolvedRoot)
        throw SafeFilePathError::escapesRoot(path, root);
    if (resolvedPath != resolvedRoot && !Paths::isInside(*resolvedPath, *resolvedRoot))
        throw SafeFilePathError::escapesRoot(*resolvedPath, *resolvedRoot);
    return *resolvedPath;
}

} // namespace SafeFilePath
} // namespace wexla

/*
 * Builds the errors for failed moves to the Trash and back, with one function for each kind. Each
 * function pairs its kind with a description and, if it takes a path or message, also keeps that
 * argument unchanged as the payload. Code that needs the bare path can read the payload, so the
 * wording around it may change freely. The functions return the error and leave it to the caller
 * to throw it or to store it in a result.
 */
#include "PluginScanCore/FileOperations/TrashUninstallError.h"

namespace wexla {

TrashUninstallError TrashUninstallError::unsafePath(const QString& path)
{
    return {Kind::unsafePath, "Refusing an untrusted plugin operation path: " + path, path};
}

TrashUninstallError TrashUninstallError::sourceMissing(const QString& path)
{
    return {Kind::sourceMissing, "File no longer exists: " + path, path};
}

TrashUninstallError TrashUninstallError::destinationExists(const QString& path)
{
    return {Kind::destinationExists, "Something is already at the original location: " + path, path};
}

TrashUninstallError TrashUninstallError::permissionDenied(const QString& path)
{
    return {Kind::permissionDenied, "No permission to move this item: " + path, path};
}

TrashUninstallError TrashUninstallError::automationDenied(const QString& message)
{
    // The message serves as both description and payload, with nothing added to it.
    return {Kind::automationDenied, message, message};
}

TrashUninstallError TrashUninstallError::trash(const QString& message)
{
    return {Kind::trash, message, message};
}

TrashUninstallError TrashUninstallError::move(const QString& message)
{
    return {Kind::move, message, message};
}

TrashUninstallError TrashUninstallError::restoreDidNotLand(const QString& path)
{
    return {Kind::restoreDidNotLand, "Finder didn't put the item back at " + path + '.', path};
}

TrashUninstallError TrashUninstallError::trashNoResultingLocation()
{
    return {Kind::trashNoResultingLocation, "macOS didn't report where this item landed in the Trash."};
}

TrashUninstallError TrashUninstallError::scriptBuildFailed()
{
    return {Kind::scriptBuildFailed, "Couldn't prepare the request for Finder."};
}

TrashUninstallError TrashUninstallError::finderFailedNoMessage()
{
    return {Kind::finderFailedNoMessage, "Finder couldn't complete the operation."};
}

TrashUninstallError TrashUninstallError::automationDeniedNoMessage()
{
    // The text is the same as for finderFailedNoMessage(), so tell the two apart by kind() or
    // isAutomationDenied(), not by the description.
    return {Kind::automationDeniedNoMessage, "Finder couldn't complete the operation."};
}

} // namespace wexla

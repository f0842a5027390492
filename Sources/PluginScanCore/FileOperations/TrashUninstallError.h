/*
 * Describes a failed Trash operation by a kind to branch on, a description that goes to the Error
 * base, and a payload with the bare path or message. The private constructor makes the static
 * functions the way to create one, which keeps kind, description and payload in step.
 */
#pragma once

#include "Support/Error.h"

namespace wexla {

/// A move to the Trash or back failed.
class TrashUninstallError : public Error {
public:
    // A new kind needs a static function of its own, and one that also means refused automation
    // must be added to isAutomationDenied().
    enum class Kind {
        unsafePath,
        sourceMissing,
        destinationExists,
        permissionDenied,
        automationDenied,
        trash,
        move,
        restoreDidNotLand,
        trashNoResultingLocation,
        scriptBuildFailed,
        finderFailedNoMessage,
        automationDeniedNoMessage,
    };

    static TrashUninstallError unsafePath(const QString& path);
    static TrashUninstallError sourceMissing(const QString& path);
    static TrashUninstallError destinationExists(const QString& path);
    static TrashUninstallError permissionDenied(const QString& path);
    static TrashUninstallError automationDenied(const QString& message);
    static TrashUninstallError trash(const QString& message);
    static TrashUninstallError move(const QString& message);
    static TrashUninstallError restoreDidNotLand(const QString& path);
    static TrashUninstallError trashNoResultingLocation();
    static TrashUninstallError scriptBuildFailed();
    static TrashUninstallError finderFailedNoMessage();
    static TrashUninstallError automationDeniedNoMessage();

    Kind kind() const { return m_kind; }
    /// The path or message that the case was made with.
    const QString& payload() const { return m_payload; }

    /// The authorised move was not allowed, with or without a message.
    bool isAutomationDenied() const
    {
        return m_kind == Kind::automationDenied || m_kind == Kind::automationDeniedNoMessage;
    }

private:
    TrashUninstallError(Kind kind, const QString& description, QString payload = {})
        : Error(description), m_kind(kind), m_payload(std::move(payload))
    {}

    Kind m_kind;
    // Left at its default by the functions that take no argument. payload() returns a reference to
    // it, so a caller that needs the text for longer than the error lives must copy it.
    QString m_payload;
};

} // namespace wexla

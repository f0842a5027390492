#pragma once

#include "Support/Error.h"

namespace wexla {

/// The data lacks secrets that its load could not read; saving it would delete them.
class KeychainHydrationError : public Error {
public:
    explicit KeychainHydrationError(const QString& service);

    const QString& service() const { return m_service; }

private:
    QString m_service;
};

/// The data comes from a load that could not read or check the data file.
class IncompleteStoreSnapshotError : public Error {
public:
    IncompleteStoreSnapshotError();
};

/// The data file has changed since the data was loaded.
class StaleStoreSnapshotError : public Error {
public:
    StaleStoreSnapshotError();
};

/// The data file was damaged, so what the vault holds beyond its secrets is gone until the user restores it.
class RebuiltStoreSnapshotError : public Error {
public:
    RebuiltStoreSnapshotError();
};

/// The data file is a symbolic link, so its lock would not guard the file behind it.
class StorePathError : public Error {
public:
    StorePathError();
};

/// An interrupted save can be neither completed nor undone.
class StoreTransactionError : public Error {
public:
    enum class Kind { missingBackup, unknownMetadata };

    static StoreTransactionError missingBackup();
    static StoreTransactionError unknownMetadata();

    Kind kind() const { return m_kind; }

private:
    StoreTransactionError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

} // namespace wexla

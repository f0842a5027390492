#pragma once

#include "Platform/KeychainBackend.h"

#include <QByteArrayList>

/// Small, sound inputs that between them use every part of their format.
namespace wexla::test::Seeds {

QByteArrayList propertyLists();
QByteArrayList machOHeaders();

QByteArrayList proToolsSessions();
QByteArrayList cubaseProjects();
QByteArrayList logicProjects();
QByteArrayList reaperProjects();
QByteArrayList digitalPerformerDocuments();
QByteArrayList lunaDescriptions();
QByteArrayList wavFiles();

QByteArrayList iLokLists();
QByteArrayList dataFiles();
/// Of a save that stopped before, and after, it wrote the first of `dataFiles`.
QByteArrayList journals();
/// The Keychain that goes with both.
Secrets secrets();

inline constexpr char passphrase[] = "passphrase";
/// A transfer file around any payload, with a key that takes no time to derive.
QByteArray sealed(const QByteArray& payload);
QByteArrayList transferPayloads();
QByteArrayList transferFiles();

QByteArrayList catalogs();
QByteArrayList vendorPages();

} // namespace wexla::test::Seeds

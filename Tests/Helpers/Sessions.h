#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

// Small sessions of each format: `writeFile(scratchPath("Song.rpp"), reaperProject({{"Acme", "Verb", 2}}))`.

namespace wexla::test {

struct UsedPlugin {
    QString vendor;
    QString name;
    int count = 1;
};

/// At 48 kHz, with one track for each plug-in, named after it.
QByteArray reaperProject(const std::vector<UsedPlugin>& plugins);

/// Also a Nuendo project. The format drops the vendors.
QByteArray cubaseProject(const std::vector<UsedPlugin>& plugins);
/// A file around any records.
QByteArray cubaseFile(const QByteArray& records);
QByteArray cubaseInstance(const QString& name, const QString& renamedTo = {});

/// The ProjectData of a Logic package. The format keeps 12 bytes of a name, and no vendor but "Apple".
QByteArray logicProject(const std::vector<UsedPlugin>& plugins);
/// A file around any chunks.
QByteArray logicFile(const QByteArray& chunks);
QByteArray logicChunk(const QByteArray& tag, const QByteArray& body);
QByteArray logicSlot(const QString& name, const QByteArray& makerCode, char kind = 1);
/// Writes the package, whose path should end in ".logicx", and returns that path.
QString writeLogicPackage(const QString& path, const std::vector<UsedPlugin>& plugins);

/// A plug-in becomes "com.<vendor>.<name>", so neither text should hold a dot.
QByteArray proToolsSession(const std::vector<UsedPlugin>& plugins);
/// A clear header and the body, scrambled.
QByteArray proToolsFile(const QByteArray& clearBody, std::uint8_t xorType = 5, std::uint8_t step = 7);
QByteArray proToolsTokens(const QStringList& texts);

QByteArray digitalPerformerDocument();
/// How such a document refers to an audio file.
QByteArray dpRecord(const QByteArray& path, const QByteArray& name);

/// Writes the bundle, whose path should end in ".luna", and returns that path.
QString writeLunaBundle(const QString& path);

} // namespace wexla::test

#include "SessionParseCore/PtxReader.h"

#include "Support/Collections.h"
#include "Support/Text.h"
#include "WexlaSessionKit/Formats/PTXTokenizer.h"
#include "WexlaSessionKit/Formats/PluginTally.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace wexla {
namespace {

QString describe(const PTXParseError& error)
{
    switch (error.kind()) {
    case PTXParseError::Kind::unknownXorType:
        return "This file is not a Pro Tools session of a known version (scramble type "
               + QString::number(error.xorType()) + ").";
    case PTXParseError::Kind::tooShort:
        return "This file is too short to be a Pro Tools session.";
    case PTXParseError::Kind::notProToolsSession:
        break;
    }
    return "This file is not a Pro Tools session.";
}

struct Occurrences {
    QLatin1StringView identifier;
    qint64 count = 1;
};

/// In order of first appearance.
std::vector<Occurrences> countIdentifiers(QByteArrayView clear)
{
    std::vector<Occurrences> counts;
    QHash<QLatin1StringView, std::size_t> positions;
    PTXTokenizer tokenizer(clear);
    while (const auto token = tokenizer.next()) {
        if (const auto position = lookUp(positions, *token)) {
            ++counts[*position].count;
        } else if (PTXParser::isPluginIdentifier(*token)) {
            if (counts.size() == mostSessionEntries)
                throw SessionReadError::overcrowded();
            positions.insert(*token, counts.size());
            counts.push_back({*token});
        }
    }
    return counts;
}

/// An identifier's display name and the distinct texts that stand before its occurrences.
struct Neighbours {
    QString plugin;
    QSet<QLatin1StringView> texts;
};

QList<Neighbours> neighboursOfIdentifiers(QByteArrayView clear)
{
    QHash<QLatin1StringView, Neighbours> neighbours;
    PTXTokenizer tokenizer(clear);
    QLatin1StringView previous = tokenizer.next().value_or(QLatin1StringView());
    while (const auto token = tokenizer.next()) {
        if (PTXParser::isPluginIdentifier(*token))
            neighbours[*token].texts.insert(previous);
        previous = *token;
    }
    for (const auto& [identifier, entry] : neighbours.asKeyValueRange())
        entry.plugin = PTXParser::pluginOf({.text = identifier}).derivedName;
    return neighbours.values();
}

/// The texts that spell the plug-in they precede, in whole or in part.
QSet<QLatin1StringView> selfNames(const QList<Neighbours>& neighbours)
{
    QSet<QLatin1StringView> names;
    for (const auto& [plugin, texts] : neighbours) {
        const QString pluginKey = Text::compact(plugin);
        for (const QLatin1StringView text : texts) {
            const QString textKey = Text::compact(text);
            if (Text::contains(textKey, pluginKey) || Text::contains(pluginKey, textKey))
                names.insert(text);
        }
    }
    return names;
}

} // namespace

PtxReaderError::PtxReaderError(const PTXParseError& cause) : Error(describe(cause)), m_kind(cause.kind()) {}

std::vector<std::uint8_t> PtxReader::deobfuscate() const
{
    try {
        return PTXParser::deobfuscate(m_bytes);
    } catch (const PTXParseError& error) {
        throw PtxReaderError(error);
    }
}

SessionParsedSession PtxReader::read() const
{
    const std::vector<std::uint8_t> clear = deobfuscate();
    PluginTally plugins;
    for (const auto& [identifier, count] : countIdentifiers(clear)) {
        const ParsedPlugin plugin = PTXParser::pluginOf({.text = identifier});
        plugins.add({.vendor = plugin.vendor,
                     .name = plugin.derivedName,
                     .count = count,
                     .bundleID = plugin.bundleID});
    }
    return plugins.session();
}

std::vector<PtxReader::TrackAssociation> PtxReader::trackAssociations() const
{
    const std::vector<std::uint8_t> clear = deobfuscate();
    const QList<Neighbours> neighbours = neighboursOfIdentifiers(clear);
    const QSet<QLatin1StringView> pluginNames = selfNames(neighbours);

    std::vector<TrackAssociation> associations;
    for (const auto& [plugin, texts] : neighbours) {
        for (const QLatin1StringView text : texts) {
            if (!PTXParser::isPluginIdentifier(text) && !pluginNames.contains(text)
                && Text::compact(text) != Text::compact(plugin))
                associations.push_back({text, plugin});
        }
    }
    // Tokens are ASCII, for which this is plain text order.
    std::ranges::sort(associations, {}, [](const auto& pair) { return std::tie(pair.track, pair.plugin); });
    return associations;
}

} // namespace wexla

#pragma once

#include "PluginScanCore/Updates/ProductIndex.h"
#include "PluginScanCore/Updates/UpdateCandidate.h"

#include <QMap>

#include <vector>

/// The cautious reader of versions. It takes one only where a product's whole name is directly
/// followed by a dotted version; a missed update costs the user less than an invented one.
namespace wexla::VersionMentions {

/// The highest version by the words that lead up to it: "download big verb" → "2.1.0".
using Versions = QMap<QString, QString>;

/// From the page's text and from the names of the installers that it links to.
Versions inPage(const QByteArray& html);

/// Empty unless this is the name of an installer for the Mac.
Versions inFileName(const QString& fileName);

/// The installed products among them. With a vendor, that vendor's only.
std::vector<UpdateCandidate> candidates(const Versions& versions, const ProductIndex& products,
                                        const std::optional<QString>& vendor, const QString& source);

} // namespace wexla::VersionMentions

/*
 * Extracts a plain dotted version from free text, or unpacks one from a hexadecimal number, and
 * otherwise returns the input unchanged.
 */
#include "PluginScanCore/Scanners/VersionSanitizer.h"

#include "Support/Text.h"

#include <QRegularExpression>

namespace wexla::VersionSanitizer {

std::optional<QString> sanitize(const std::optional<QString>& raw)
{
    static const QRegularExpression dottedVersion(R"(^\d+(?:\.\d+)+$)",
                                                  QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression hexToken("^0[xX][0-9a-fA-F]+$");

    const QString text = Text::trimmed(raw.value_or(QString()));
    // The first dotted piece wins: "Build 3.7.1 beta" gives "3.7.1", while a lone "3" does not
    // match.
    for (const QString& piece : Text::splitAtBlanks(text)) {
        if (dottedVersion.match(piece).hasMatch())
            return piece;
    }

    bool fits = false;
    const uint packed = hexToken.match(text).hasMatch() ? text.sliced(2).toUInt(&fits, 16) : 0;
    // Three bytes hold three parts: "0x010203" gives "1.2.3". A larger number, or one that
    // overflows, is returned as it came.
    if (!fits || packed > 0xFFFFFF)
        return raw;
    return QString("%1.%2.%3").arg(packed >> 16).arg(packed >> 8 & 0xFF).arg(packed & 0xFF);
}

} // namespace wexla::VersionSanitizer

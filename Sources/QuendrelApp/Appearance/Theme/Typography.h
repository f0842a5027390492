#pragma once

#include "QuendrelApp/Appearance/Theme/Tint.h"

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace wexla {

enum class TextRole {
    /// The one big number of a statistic.
    figure,
    title,
    headline,
    body,
    bodyMedium,
    bodyStrong,
    callout,
    calloutMedium,
    caption,
    captionStrong,
    caption2,
    caption2Strong,
    monospaced,
};

QFont textFont(TextRole role);

struct TextStyle {
    static constexpr int anyLines = 0;

    TextRole role = TextRole::body;
    Tint tint = Tint::primary;
    /// The text wraps onto this many lines at most; the last is elided.
    int lines = 1;
    Qt::TextElideMode elide = Qt::ElideRight;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// The styles that most texts have.
namespace Styles {
inline constexpr TextStyle title{TextRole::title};
inline constexpr TextStyle headline{TextRole::headline};
inline constexpr TextStyle name{TextRole::bodyStrong};
inline constexpr TextStyle secondary{TextRole::body, Tint::secondary};
inline constexpr TextStyle caption{TextRole::caption, Tint::secondary};
inline constexpr TextStyle faint{TextRole::caption, Tint::tertiary};
inline constexpr TextStyle sectionTitle{TextRole::captionStrong, Tint::secondary};
inline constexpr TextStyle paragraph{TextRole::body, Tint::primary, TextStyle::anyLines};
inline constexpr TextStyle explanation{TextRole::callout, Tint::secondary, TextStyle::anyLines};
inline constexpr TextStyle note{TextRole::caption, Tint::secondary, TextStyle::anyLines};
inline constexpr TextStyle error{TextRole::caption, Tint::fail, TextStyle::anyLines};
} // namespace Styles

// However long a text, these lay out only the part of it that can show: a line no more than its
// width can hold, and no text more than a line as wide as any screen could.

/// On one line, shortened as the style says to fit the width.
QString elided(const QString& text, const TextStyle& style, int width);

/// The width that the text takes when nothing makes it wrap, or more than any screen's.
int textWidth(const QString& text, const TextStyle& style);
int textHeight(const QString& text, const TextStyle& style, int width);

/// The lines as they are drawn in that width. A word that is too long breaks anywhere.
QStringList textLines(const QString& text, const TextStyle& style, int width);
/// The same in another font than the style's, measured on a device such as a PDF writer.
QStringList textLines(const QString& text, const TextStyle& style, int width, const QFont& font,
                      const QPaintDevice* device);

/// Draws plain text, centred vertically.
void paintText(QPainter& painter, const QRect& rect, const QString& text, const TextStyle& style = {});

/// A number on one line with every digit as wide as the widest, so that a column of them lines up,
/// as tabular figures would: the font's own digits differ in width.
int figuresWidth(const QString& number, const TextStyle& style);
void paintFigures(QPainter& painter, const QRect& rect, const QString& number, const TextStyle& style = {});

/// The text in the form in which a tooltip shows it as it stands, markup included; the start of it
/// if it is too long to read in a tooltip.
QString plainToolTip(const QString& text);

/// The text in the form in which a menu item, check box or tab shows its "&".
QString withoutMnemonic(QString text);

} // namespace wexla

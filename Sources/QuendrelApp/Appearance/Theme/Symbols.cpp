/*
 * Turns a symbol's name into a picture in a single ink. The name picks an SVG resource from a
 * compiled-in table, the SVG is rendered onto a transparent pixmap, and the ink then replaces the
 * colour of whatever the rendering covered. Direct painting and the icon engine end in the same
 * pixmap function, which shares its results through QPixmapCache. The engine holds a tint rather
 * than a colour and works out the ink at each paint, so an existing icon follows a change of
 * theme.
 */
#include "QuendrelApp/Appearance/Theme/Symbols.h"

#include "QuendrelApp/Appearance/Theme/Metrics.h"
#include "Support/Collections.h"
#include "Support/Log.h"

#include <QIconEngine>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace wexla {

namespace {

struct SymbolRow {
    const char* name;
    const char* file;
};

// The build reads this file too, and compiles in the Bootstrap Icons that it names.
constexpr SymbolRow symbols[] = {
#include "QuendrelApp/Appearance/Theme/SymbolTable.inc"
};

QString resourceOf(const QString& name)
{
    const SymbolRow* const row = findFirst(symbols, [&](const SymbolRow& each) { return name == each.name; });
    if (!row)
        logLine("No picture for the symbol " + name);
    return ":/symbols/" + QString(row ? row->file : "question-circle.svg");
}

QPixmap symbolPixmap(const QString& name, int pixels, const QColor& ink)
{
    // Size and ink belong to the key, so another theme or screen scale finds no stale picture.
    const QString key = name + '|' + QString::number(pixels) + '|' + QString::number(ink.rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer renderer(resourceOf(name));
    // Twice, because the thin strokes look washed out beside text when they fall between pixels.
    renderer.render(&painter);
    renderer.render(&painter);
    // SourceIn keeps the coverage already drawn and multiplies it by the ink's alpha, so a
    // half-transparent ink gives a fainter symbol.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), ink);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void paintInked(QPainter& painter, const QRect& rect, const QString& name, const QColor& ink)
{
    // A rectangle of 30 by 16 gives a side of 16, set in by 7 at the left.
    const int side = std::min(rect.width(), rect.height());
    if (side <= 0)
        return;
    const QRect square(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2, side,
                       side);
    // The picture is made in device pixels: a side of 16 at a ratio of 1.5 asks for 24.
    painter.drawPixmap(square, symbolPixmap(name, qRound(side * painter.device()->devicePixelRatio()), ink));
}

class SymbolIconEngine : public QIconEngine {
public:
    SymbolIconEngine(QString name, Tint tint) : m_name(std::move(name)), m_tint(tint) {}

    QIconEngine* clone() const override { return new SymbolIconEngine(m_name, m_tint); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        paintInked(*painter, rect, m_name, ink(mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return size.isEmpty() ? QPixmap()
                              : symbolPixmap(m_name, std::min(size.width(), size.height()), ink(mode));
    }

private:
    QColor ink(QIcon::Mode mode) const
    {
        return color(m_tint, mode == QIcon::Disabled ? Metrics::disabledOpacity : 1);
    }

    QString m_name;
    Tint m_tint;
};

} // namespace

QStringList symbolNames()
{
    return mapped<QStringList>(symbols, &SymbolRow::name);
}

void paintSymbol(QPainter& painter, const QRect& rect, const QString& name, Tint tint)
{
    paintInked(painter, rect, name, color(tint));
}

QIcon symbolIcon(const QString& name, Tint tint)
{
    // An empty name means no icon, not the question mark. QIcon takes ownership of the engine.
    return name.isEmpty() ? QIcon() : QIcon(new SymbolIconEngine(name, tint));
}

} // namespace wexla

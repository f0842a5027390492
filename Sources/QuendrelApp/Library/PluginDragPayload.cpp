/*
 * Packs plug-in rows into a drag and reads ids back out of dropped data. On the way out, drag()
 * has mimeData() join the row ids with encode(). On the way in, pasteboardIDs() picks the bytes
 * and sends them through decode() and a check of every line, so one foreign line empties the whole
 * result.
 */
#include "QuendrelApp/Library/PluginDragPayload.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "Support/Collections.h"
#include "Support/Text.h"

#include <QDrag>

namespace wexla::PluginDragPayload {
namespace {

bool isPluginID(const QString& line)
{
    // Four fields are the least, not the exact number, so an id with a further bar in it still
    // passes.
    const QStringList fields = line.split(u'|');
    return fields.size() >= 4 && fromRawValue<PluginFormat>(fields.first());
}

/// The first name, and how many there are if it is not alone.
QPixmap picture(const PluginRows& rows, double pixelRatio)
{
    constexpr int widest = 260;
    const Cell label = Cells::row({Cells::symbol("puzzlepiece.extension", Tint::accentText),
                                   Cells::text(rows.front()->plugin.name, {TextRole::calloutMedium}),
                                   Cells::when(rows.size() > 1, Cells::count(std::ssize(rows)))})
                           .padded({Metrics::spacing, 0, Metrics::spacing, 0});
    const QRect frame(0, 0, std::min(label.width, widest), Metrics::controlHeight);

    // Sized in device pixels but painted in logical ones: at a ratio of 2, a frame 100 wide gets
    // 200 pixels.
    QPixmap result(frame.size() * pixelRatio);
    result.setDevicePixelRatio(pixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paintCard(painter, frame);
    paintCell(painter, frame, label);
    return result;
}

} // namespace

QByteArray encode(const QStringList& ids)
{
    return ids.join(u'\n').toUtf8();
}

QStringList decode(const QByteArray& data)
{
    // Bytes that yield no text become an empty string, which splits into no parts, so failure
    // reads as an empty list.
    return Text::fromUtf8(data).value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList decodeValidated(const QByteArray& data)
{
    const QStringList lines = decode(data);
    return std::ranges::all_of(lines, isPluginID) ? lines : QStringList();
}

std::unique_ptr<QMimeData> mimeData(const PluginRows& rows)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(pasteboardType, encode(mapped<QStringList>(rows, &PluginRow::id)));
    return data;
}

QStringList pasteboardIDs(const QMimeData& data)
{
    // Text is turned back into UTF-8 so that both sources pass the same check.
    return decodeValidated(data.hasFormat(pasteboardType) ? data.data(pasteboardType) : data.text().toUtf8());
}

void drag(QWidget* source, const PluginRows& rows)
{
    if (rows.empty())
        return;
    auto* session = new QDrag(source);
    // The drag takes ownership of the data, hence the release().
    session->setMimeData(mimeData(rows).release());
    session->setPixmap(picture(rows, source->devicePixelRatio()));
    // Below the pointer, where it does not cover the row that says what a drop would do.
    session->setHotSpot({-Metrics::roomy, -Metrics::tableRowHeight});
    session->exec(Qt::CopyAction);
}

} // namespace wexla::PluginDragPayload

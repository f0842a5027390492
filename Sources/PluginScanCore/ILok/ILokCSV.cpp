/*
 * Turns the text of an iLok export into licence records. takeRow() takes one row off the front of
 * a view, leaving quoted sections to takeQuoted(), and parseRows() repeats this until holdsARow()
 * finds nothing more. parse() then maps the header's titles to positions and fills each record by
 * title, while namesAColumn() stops after the header. The views point into the caller's text and
 * advance as they are read, so the order of the calls decides what each one sees.
 */
#include "PluginScanCore/ILok/ILokCSV.h"

#include "Support/Text.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <span>

namespace wexla::ILokCSV {
namespace {

struct Column {
    const char* title;
    QString ILokLicense::*field;
};

constexpr auto productNameTitle = "Product Name";

// The order here is free, because cells are found by the titles in the header and not by their
// place in this table.
constexpr auto columns = std::to_array<Column>({
    {productNameTitle, &ILokLicense::productName},
    {"Publisher Name", &ILokLicense::publisher},
    {"Subtype", &ILokLicense::subtype},
    {"Expiration Date", &ILokLicense::expiration},
    {"Deposit Date", &ILokLicense::depositDate},
    {"Type", &ILokLicense::type},
    {"License Status", &ILokLicense::status},
    {"Activation Location", &ILokLicense::activationLocation},
    {"Activations", &ILokLicense::activations},
    {"Publisher License ID", &ILokLicense::publisherLicenseID},
    {"License Reference #", &ILokLicense::licenseRef},
});

/// The export begins with a title line.
constexpr std::size_t headerRow = 1;

using Positions = QHash<QString, qsizetype>;

/// Takes a quoted section, whose opening quote has been read, off the front of the text.
QString takeQuoted(QStringView& rest)
{
    QString section;
    while (!rest.isEmpty()) {
        const QChar unit = rest.front();
        const bool isDoubledQuote = rest.startsWith(u"\"\"");
        rest = rest.sliced(isDoubledQuote ? 2 : 1);
        // A doubled quote stands for one quote and does not end the section: after the opening
        // quote, a""b" gives a"b, and the last quote is dropped.
        if (unit == u'"' && !isDoubledQuote)
            break;
        section += unit;
    }
    return section;
}

/// Takes one row and its line feed off the front of the text.
QStringList takeRow(QStringView& rest)
{
    // Starting with one empty field makes a blank line a row with one empty cell, and keeps
    // fields.last() valid from the first character.
    QStringList fields{QString()};
    while (!rest.isEmpty()) {
        const QChar unit = rest.front();
        rest = rest.sliced(1);
        if (unit == u'\n')
            break;
        // Commas and line feeds inside quotes never get here, since takeQuoted() has already
        // consumed them.
        if (unit == u',')
            fields.emplaceBack();
        else if (unit == u'"')
            fields.last() += takeQuoted(rest);
        else if (unit != u'\r')
            fields.last() += unit;
    }
    return fields;
}

bool holdsARow(QStringView rest)
{
    // A lone carriage return after the last line feed is not a row, but a line feed is, so blank
    // lines count towards the position of the header.
    return std::ranges::any_of(rest, [](QChar unit) { return unit != u'\r'; });
}

Positions positionsOfTitles(const QStringList& header)
{
    Positions positions;
    // If a title occurs twice, the later position replaces the earlier one.
    for (qsizetype position = 0; position < header.size(); ++position)
        positions.insert(Text::trimmedSpaces(header[position]), position);
    return positions;
}

ILokLicense licenseIn(const QStringList& row, const Positions& positions)
{
    ILokLicense license;
    // A missing title gives position -1, and a short row may end before the position; value()
    // returns an empty cell for both.
    for (const auto& [title, field] : columns)
        license.*field = row.value(positions.value(title, -1));
    return license;
}

} // namespace

std::vector<QStringList> parseRows(const QString& text)
{
    std::vector<QStringList> rows;
    for (QStringView rest = text; holdsARow(rest);)
        rows.push_back(takeRow(rest));
    return rows;
}

bool namesAColumn(const QString& text)
{
    QStringView rest = text;
    for (std::size_t row = 0; row < headerRow && holdsARow(rest); ++row)
        takeRow(rest);
    if (!holdsARow(rest))
        return false;
    const Positions positions = positionsOfTitles(takeRow(rest));
    return std::ranges::any_of(columns,
                               [&](const Column& column) { return positions.contains(column.title); });
}

std::vector<ILokLicense> parse(const QString& text)
{
    const std::vector<QStringList> rows = parseRows(text);
    if (rows.size() <= headerRow)
        return {};
    const Positions positions = positionsOfTitles(rows[headerRow]);
    if (!positions.contains(productNameTitle))
        return {};

    std::vector<ILokLicense> licenses;
    for (const QStringList& row : std::span(rows).subspan(headerRow + 1)) {
        // Skips blank lines and rows of nothing but commas, which would otherwise become licences
        // without content.
        if (!std::ranges::all_of(row, &QString::isEmpty))
            licenses.push_back(licenseIn(row, positions));
    }
    return licenses;
}

} // namespace wexla::ILokCSV

/*
 * Turns a profile diff into the flat list of rows that the comparison shows. Each kind of
 * difference is first reduced to a Difference, by missing or mismatched, so that one section
 * function can build the header and rows for all three. The cells are not made here but by
 * callbacks stored in the rows, which call cellOf when they run.
 */
#include "QuendrelApp/Insights/ProfileDiffRows.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "Support/Collections.h"

namespace wexla {
namespace {

constexpr int logoSize = 20;

/// An entry, and the line below its name.
struct Difference {
    // For a version mismatch this is the entry of this machine.
    ProfileEntry entry;
    QString detail;
    QString faintDetail;
};

// Version 2.1 gives the faint text "v2.1"; without a version or a manufacturer that part stays
// empty.
Difference missing(const ProfileEntry& entry)
{
    return {entry, entry.manufacturer.value_or(QString()), entry.version ? 'v' + *entry.version : QString()};
}

// With 1.4 here and no version there, the line reads "this Mac 1.4  /  theirs n/a".
Difference mismatched(const ProfileDiff::MismatchRow& row)
{
    return {row.mine,
            localized("this Mac %@  /  theirs %@", row.mine.version.value_or("n/a"),
                      row.theirs.version.value_or("n/a")),
            {}};
}

Cell cellOf(const Difference& difference, VendorLogoStore& logos)
{
    const ProfileEntry& entry = difference.entry;
    // A format that PluginFormat doesn't know still shows its own text, on a gray badge.
    const auto format = fromRawValue<PluginFormat>(entry.format);
    Cell heading = Cells::row({Cells::text(entry.name, Styles::name),
                               Cells::badge(entry.format, format ? formatTint(*format) : Tint::gray)});
    Cell details = Cells::row({Cells::text(difference.detail, Styles::caption),
                               Cells::text(difference.faintDetail, Styles::faint)});
    return Cells::row({Cells::vendorLogo(logos, entry.manufacturer, logoSize),
                       Cells::column({std::move(heading), std::move(details)}).growing()},
                      {.spacing = Metrics::roomy, .alignment = Qt::AlignTop});
}

std::vector<ListRow> section(const QString& id, const QString& title,
                             const std::vector<Difference>& differences, VendorLogoStore& logos)
{
    std::vector<ListRow> rows{
        {.id = id,
         .content = [title] { return Cells::text(title, Styles::sectionTitle); },
         .kind = ListRow::Kind::header},
    };
    // An empty section keeps its header and gets this one row, with an id such as
    // "missingHere/none".
    if (differences.empty())
        rows.push_back({.id = id + "/none",
                        .content = [] { return Cells::text(localized("None - in sync"), Styles::faint); }});

    for (const Difference& difference : differences) {
        const bool hasSecondLine = !difference.detail.isEmpty() || !difference.faintDetail.isEmpty();
        // The format is part of the id because one product can differ in several formats, and the
        // section because ids share one list. The callback copies the difference but only refers
        // to the logo store, which must outlive the rows.
        rows.push_back({
            .id = id + '/' + difference.entry.productKey + '|' + difference.entry.format,
            .content = [difference, &logos] { return cellOf(difference, logos); },
            .heightClass = hasSecondLine,
        });
    }
    return rows;
}

} // namespace

std::vector<ListRow> profileDiffRows(const ProfileDiff& diff, const QString& otherHostName,
                                     VendorLogoStore& logos)
{
    // Appends the count, so three entries give a title like "MISSING ON THIS MAC (3)".
    const auto missingSection = [&](const QString& id, const QString& title,
                                    const std::vector<ProfileEntry>& entries) {
        return section(id, localized("%@ (%lld)", title, entries.size()),
                       mapped<std::vector<Difference>>(entries, missing), logos);
    };
    return concatenated(
        missingSection("missingHere", "MISSING ON THIS MAC", diff.missingHere),
        missingSection("missingThere", localized("MISSING ON %@", otherHostName), diff.missingThere),
        section("versionMismatch", localized("VERSION DIFFERS (%lld)", diff.versionMismatch.size()),
                mapped<std::vector<Difference>>(diff.versionMismatch, mismatched), logos));
}

} // namespace wexla

#include "QuendrelApp/Vault/VaultRow.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Vault/VaultControls.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "Support/Text.h"

namespace wexla {
namespace {

constexpr TextStyle kindsStyle{TextRole::caption2, Tint::tertiary};
// The detail sheet has whatever does not fit.
constexpr TextStyle valueStyle{TextRole::callout, Tint::primary, 3};
constexpr TextStyle secretStyle{TextRole::monospaced, Tint::primary, 3};
constexpr TextStyle notesStyle{TextRole::caption, Tint::secondary, 8};

/// No wider than its text, so that a click beside it opens the item.
Cell selectable(const QString& text, const TextStyle& style)
{
    Cell cell = Cells::selectableText(text, style);
    cell.grows = false;
    cell.width += Metrics::tight;
    return Cells::row({std::move(cell), Cells::stretch()}, {.spacing = 0});
}

Cell fieldLine(const QString& label, Cell value, Cell button)
{
    // The labels are the same in every language.
    const int labelWidth = textWidth(VaultKind::licenseFilePath, Styles::faint) + Metrics::spacing;
    return Cells::row(
        {Cells::text(label, Styles::faint).withWidth(labelWidth), std::move(value), std::move(button)});
}

} // namespace

Cell VaultRow::body() const
{
    return Cells::column({
        header(),
        Cells::when(!item.types.isEmpty(),
                    Cells::text(kindsText(item), kindsStyle).padded({0, 0, 0, Metrics::tight})),
        valueRow("License file path", item.licenseFilePath, valueStyle),
        valueRow("iLok account", item.iLokAccount, valueStyle),
        valueRow("Username", item.username, valueStyle),
        secretRow("Serial", item.serial),
        secretRow("Password", item.password),
        item.attachmentRecoveryPending ? vaultRecoveryNotice() : Cell(),
        Text::nonEmpty(item.notes) ? selectable(*item.notes, notesStyle) : Cell(),
    });
}

Cell VaultRow::header() const
{
    return Cells::row({
        Cells::column({Cells::text(item.title, Styles::name), Cells::text(item.vendor, Styles::caption)})
            .growing(),
        Cells::button({.name = "edit", .title = localized("Edit"), .small = true}, onEdit),
        Cells::button({.name = "remove",
                       .symbol = "trash",
                       .small = true,
                       .help = localized("Delete"),
                       .tint = Tint::fail},
                      onRemove),
    });
}

Cell VaultRow::valueRow(const QString& label, const std::optional<QString>& value,
                        const TextStyle& style) const
{
    if (!Text::nonEmpty(value))
        return {};
    return fieldLine(label, selectable(*value, style),
                     Cells::button(copyButton("copy-" + label), copying(clipboard, *value)));
}

Cell VaultRow::secretRow(const QString& label, const std::optional<QString>& secret) const
{
    if (isVisible || !Text::nonEmpty(secret))
        return valueRow(label, secret, secretStyle);
    return fieldLine(label, Cells::text(maskedSecret, secretStyle).growing(),
                     Cells::button(showButton("show-" + label), onShow));
}

} // namespace wexla

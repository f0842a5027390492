/*
 * Shows a vault item in a sheet, read-only apart from what its attachments section offers. The
 * fields are filled once, in the constructor, and do not follow later changes to the item. Serial
 * and password start masked and each has its own Show and Copy buttons. Edit closes the sheet and
 * passes control to the caller's action.
 */
#include "QuendrelApp/Vault/VaultDetailView.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/AttachmentsSection.h"
#include "QuendrelApp/Vault/VaultControls.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "Support/Formatting.h"
#include "Support/Text.h"

namespace wexla {
namespace {

using namespace Layout;

// A longer page scrolls within this height instead of stretching the sheet.
constexpr int tallestPage = 500;

QWidget* detailField(const QString& label, const std::optional<QString>& value)
{
    // A missing value and an empty one look the same: a dash in a fainter tint, so the field keeps
    // its place.
    const bool isFilled = Text::nonEmpty(value).has_value();
    return captioned(label, new SelectableLabel(isFilled ? *value : "—",
                                                {.tint = isFilled ? Tint::primary : Tint::tertiary}, label));
}

/// Short fields share a line, which leaves room for the attachments without scrolling.
QLayout* sideBySide(QWidget* first, QWidget* second)
{
    return row({grow(aligned(first, Qt::AlignTop)), grow(aligned(second, Qt::AlignTop))},
               {.spacing = Metrics::roomy});
}

QWidget* secretField(const QString& label, const std::optional<QString>& secret, Clipboard& clipboard)
{
    // Without a secret there is nothing to reveal or copy, so the field gets no buttons. The code
    // below relies on this test when it dereferences the secret.
    if (!Text::nonEmpty(secret))
        return detailField(label, secret);

    auto* text = new SelectableLabel(maskedSecret, {TextRole::monospaced}, label);
    auto* toggle = new Button(showButton("show-" + label));
    // The lambda copies the secret, as the item may be gone by the time of a click. It is mutable
    // because it keeps the state in isVisible, one for each field: revealing the serial leaves the
    // password masked. The label as context ends the connection when it is destroyed.
    QObject::connect(toggle, &Button::clicked, text, [=, isVisible = false]() mutable {
        isVisible = !isVisible;
        text->setText(isVisible ? *secret : maskedSecret);
        toggle->setTitle(isVisible ? localized("Hide") : localized("Show"));
        toggle->setSymbol(isVisible ? "eye.slash" : "eye");
    });
    // This copies the secret itself, also while the label shows the mask.
    auto* copy = new Button(copyButton("copy-" + label), copying(clipboard, *secret));
    return captioned(label,
                     row({grow(aligned(text, Qt::AlignVCenter)), toggle, copy}, {.spacing = Metrics::tight}));
}

} // namespace

VaultDetailView::VaultDetailView(QWidget* parent, const VaultItem& item, ScanModel& model,
                                 const ScreenServices& services, const Action& onEdit)
    : Sheet(parent, {item.title, "key.fill"}, 460)
{
    setObjectName("vaultDetail");
    // The line is made before the page because the attachments section needs it, but it is placed
    // below the page, where an error stays in view however far the page is scrolled.
    Label* const attachmentError = errorLine("attachmentError");
    auto* page = new ScrollPage(
        column(
            {
                sideBySide(detailField("Title", item.title), detailField("Vendor", item.vendor)),
                detailField("Types", kindsText(item)),
                detailField("License file path", item.licenseFilePath),
                sideBySide(detailField("iLok account", item.iLokAccount),
                           detailField("Username", item.username)),
                secretField("Serial", item.serial, services.clipboard),
                secretField("Password", item.password, services.clipboard),
                detailField("Notes", item.notes),
                detailField("Created", Formatting::longDateShortTime(item.createdAt)),
                new AttachmentsSection(item, model, services.panels,
                                       AttachmentsSection::Detail::sizesAndSaveAs, attachmentError),
            },
            {.spacing = Metrics::roomy}),
        {});
    page->setMaximumHeight(tallestPage);
    addContent({page, attachmentError});

    addFooter({new Button({.name = "edit", .title = localized("Edit"), .symbol = "pencil"}, [this, onEdit] {
        accept();
        onEdit();
    })});
    addButton({.name = "done", .title = localized("Done"), .kind = ButtonKind::prominent}, [this] {
        accept();
    })->setFocus();
}

} // namespace wexla

/*
 * Drafts a report about one update row and keeps the preview in step with the chosen reason.
 * Everything passes through setReason(), which rebuilds m_draft, shows its body and resets the
 * copy button. Copying and e-mailing both read m_draft when pressed, so they act on the draft last
 * previewed. No mail is sent from here: openEmail() just passes a link to the workspace.
 */
#include "QuendrelApp/Updates/UpdateReportSheet.h"

#include "Platform/Host.h"
#include "Support/BuildSettings.h"

#include <QRadioButton>

namespace wexla {
namespace {

using namespace Layout;

constexpr int sheetWidth = 600;
constexpr int previewHeight = 250;

// The name becomes the radio button's object name. The title is a localization key, translated
// when the picker is built.
struct ReasonChoice {
    UpdateReportReason reason;
    const char* name;
    const char* title;
};

// The first entry is the default, both for the checked button and for the first draft, so
// reordering the table changes what the sheet opens with.
constexpr auto reasonChoices = std::to_array<ReasonChoice>({
    {UpdateReportReason::wrongVersion, "wrongVersion", localizationKey("Wrong version")},
    {UpdateReportReason::wrongProductMatch, "wrongProductMatch", localizationKey("Wrong product match")},
    {UpdateReportReason::vendorOrSource, "vendorOrSource", localizationKey("Vendor or source problem")},
    {UpdateReportReason::updateOrDownloadLink, "updateOrDownloadLink",
     localizationKey("Update or download link problem")},
});

QWidget* previewCard(SelectableLabel* preview)
{
    // Scrolling inside a fixed height lets a long report fit without stretching the sheet.
    auto* page = new ScrollPage(column({preview}), {});
    page->setFixedHeight(previewHeight);
    return new Card(column({page}));
}

QWidget* privacyNote()
{
    return new CellView(Cells::labelled(
        "hand.raised",
        localized(
            "Only this update row is included. No other plugins, paths, licenses, Vault data, or device identifiers are included."),
        Styles::note));
}

} // namespace

// The report row is filled by position, so these values must follow the order of its fields. The
// product key, the plug-in ID and the paid flag are left out.
UpdateReportSheet::UpdateReportSheet(const UpdateRow& row, const ScreenServices& services, QWidget* parent)
    : Sheet(parent, {localized("Report Wrong Update"), "exclamationmark.bubble"}, sheetWidth),
      m_row{row.name, row.vendor, row.installedVersion, row.latestVersion, row.formats, row.source},
      m_services(services), m_preview(new SelectableLabel({}, {TextRole::monospaced}, "reportPreview")),
      m_copy(new Button({.name = "copyReport"},
                        [this] { setDidCopy(m_services.clipboard.setText(m_draft.body)); }))
{
    setObjectName("updateReportSheet");
    m_preview->setAccessibleName(localized("Report preview"));
    addContent({
        new Label(
            localized(
                "Tell us what looks wrong. WEXLA Manager will prepare an email, but will never send it automatically."),
            Styles::explanation),
        makeReasonPicker(),
        column({sectionHeader(localized("Report preview")), previewCard(m_preview)},
               {.spacing = Metrics::close}),
        privacyNote(),
    });
    addFooter({m_copy});
    addCancelButton();
    addButton({.name = "openEmail",
               .title = localized("Open Email"),
               .symbol = "envelope",
               .kind = ButtonKind::prominent},
              [this] { openEmail(); });
    // Makes the first draft. The default radio button was checked before its signal was connected,
    // so without this call the preview would stay empty and the copy button would have no title.
    setReason(reasonChoices.front().reason);
}

QWidget* UpdateReportSheet::makeReasonPicker()
{
    QBoxLayout* const choices = column({sectionHeader(localized("Reason"))}, {.spacing = Metrics::close});
    for (const ReasonChoice& choice : reasonChoices) {
        auto* button = new QRadioButton(withoutMnemonic(localized(choice.title)));
        button->setObjectName(choice.name);
        // Compares addresses, not values. This works because the loop variable is a reference into
        // the table; with a copy, no button would start checked.
        button->setChecked(&choice == &reasonChoices.front());
        connect(button, &QRadioButton::toggled, this, [this, reason = choice.reason](bool chosen) {
            // A change of reason toggles two buttons, the old one off and the new one on. Just the
            // latter may set the reason.
            if (chosen)
                setReason(reason);
        });
        choices->addWidget(button);
    }
    QWidget* const picker = widget(choices, "reason");
    picker->setAccessibleName(localized("Reason"));
    return picker;
}

void UpdateReportSheet::setReason(UpdateReportReason reason)
{
    m_draft = UpdateReportBuilder::makeDraft(m_row, reason, BuildSettings::version, Host::operatingSystem());
    m_preview->setText(m_draft.body);
    // The text just replaced may be the one that was copied, so "Copied" no longer holds for the
    // new one.
    setDidCopy(false);
}

void UpdateReportSheet::setDidCopy(bool didCopy)
{
    m_copy->setTitle(didCopy ? localized("Copied") : localized("Copy Report"));
    m_copy->setSymbol(didCopy ? "checkmark" : "doc.on.doc");
}

void UpdateReportSheet::openEmail()
{
    // If the draft yields no link, the press has no effect.
    if (const std::optional<QUrl> link = m_draft.mailtoURL())
        m_services.workspace.open(*link);
}

} // namespace wexla

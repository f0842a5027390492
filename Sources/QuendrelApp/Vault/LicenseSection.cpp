/*
 * Shows a product's licence note, its editor and the imported iLok rows in three slots under one
 * header. refresh() rebuilds the summary and the iLok rows from the model, both when licences
 * change and after a change of state in here, but leaves the editor's slot alone, so typed text
 * survives it. A non-null m_editor means that editing is under way. The stored serial comes into
 * view by two routes, the Show button and the editor, and both ask for authentication unless
 * m_isSerialVisible is already set.
 */
#include "QuendrelApp/Vault/LicenseSection.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/ILokPresentation.h"
#include "QuendrelApp/Vault/LicenseEditor.h"
#include "QuendrelApp/Vault/VaultControls.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "Support/Text.h"

namespace wexla {
namespace {

using namespace Layout;

constexpr TextStyle valueStyle{TextRole::monospaced};
constexpr Options lineSpacing{.spacing = Metrics::tight};

QBoxLayout* line(const QString& label, QWidget* value)
{
    // The two fonts differ in height, so the one with the shorter ascent is lowered onto the other's
    // baseline.
    auto* const name = new Label(label, Styles::faint);
    // With ascents of 12 for the value and 10 for the label, the shift is 2 and the label gets a
    // top margin of 2. With 10 and 12 it is -2 and the value gets the margin instead. std::max
    // keeps the other margin at zero.
    const int shift = value->fontMetrics().ascent() - name->fontMetrics().ascent();
    QBoxLayout* const labelColumn = column({name}, {.margins = {0, std::max(shift, 0), 0, 0}});
    QBoxLayout* const valueColumn = column({value}, {.margins = {0, std::max(-shift, 0), 0, 0}});
    // The label is held at the top, or it would drift off the first baseline beside a taller
    // value.
    return row({aligned(widget(labelColumn), Qt::AlignTop), grow(valueColumn)}, {.spacing = Metrics::close});
}

/// Nothing for an empty value.
QWidget* keyValue(const QString& label, const std::optional<QString>& value)
{
    return Text::nonEmpty(value) ? widget(line(label, new SelectableLabel(*value, valueStyle))) : nullptr;
}

QWidget* badgeLine(Cell badge, const QString& expiry)
{
    return new CellView(Cells::row({std::move(badge), expiryCell(expiry), Cells::stretch()}));
}

QWidget* missingNote(const Plugin& plugin)
{
    // Every AAX plug-in is signed in a way that looks like copy protection.
    if (plugin.isProtected && plugin.format != PluginFormat::aax)
        return new Label(localized("Likely needs a license — not recorded yet"), Styles::note);
    return new Label(localized("No license tracked"), Styles::faint);
}

QWidget* ownedRows(const std::vector<ILokLicenseRecord>& records)
{
    // Without records the divider and the title must not appear either.
    if (records.empty())
        return nullptr;

    auto* title = new Label(localized("OWNED (iLok CSV)"), Styles::sectionTitle, "ownedLicenses");
    setHelp(
        title,
        localized(
            "License rows imported from your iLok License Manager CSV export. Stored locally on this Mac."));
    QBoxLayout* const rows = column({divider(), title}, {.margins = {0, Metrics::roomy, 0, 0}});
    for (const ILokLicenseRecord& record : records) {
        // An empty location or deposit date gives a null line from keyValue(), so records can
        // differ in their number of lines.
        append(rows, {column({badgeLine(iLokStatusBadge(record), record.expiration),
                              keyValue(localized("Location"), record.activationLocation),
                              keyValue(localized("Activations"), iLokActivationText(record.activations)),
                              keyValue(localized("Deposited"), record.depositDate)},
                             lineSpacing)});
    }
    return widget(rows);
}

} // namespace

LicenseSection::LicenseSection(Plugin plugin, ScanModel& model, const ScreenServices& services,
                               QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services), m_plugin(std::move(plugin)),
      m_edit(new Button(inlineButton("editLicense", localized("Add")), [this] { beginEdit(); })),
      m_summary(stack({})), m_editorSlot(stack({})), m_ownedLicenses(stack({}))
{
    setObjectName("licenseSection");
    QWidget* const header = sectionHeader(localized("LICENSE"), {m_edit});
    // m_edit is hidden during editing; the minimum height keeps the header from shrinking then and
    // moving what is below it.
    header->setMinimumHeight(Metrics::smallControlHeight);
    setLayout(stack({header, Gap{Metrics::tight}, m_summary, m_editorSlot, m_ownedLicenses}));
    model.observe(Change::licenses, this, [this] { refresh(); });
    refresh();
}

void LicenseSection::setPlugin(const Plugin& plugin)
{
    // The new plug-in is stored in either case. The old one is then compared with it, so that an
    // equal plug-in causes no rebuilding.
    if (std::exchange(m_plugin, plugin) != plugin)
        refresh();
}

void LicenseSection::refresh()
{
    const std::optional<LicenseEntry> note = m_model.licenseEntry(m_plugin);
    m_edit->setTitle(note ? localized("Edit") : localized("Add"));
    m_edit->setHidden(m_editor != nullptr);

    clear(m_summary);
    // While the editor is open the summary stays empty, and the editor learns only whether there
    // is still a note to remove.
    if (m_editor)
        m_editor->setRemovable(note.has_value());
    else
        append(m_summary, {note ? makeSummary(*note) : missingNote(m_plugin)});

    clear(m_ownedLicenses);
    append(m_ownedLicenses, {ownedRows(m_model.iLokRecords(m_plugin))});
}

QWidget* LicenseSection::makeSummary(const LicenseEntry& note)
{
    // The type is translated here, for display only; the note keeps it as stored.
    QBoxLayout* const lines = column(
        {badgeLine(Cells::badge(localized(note.licenseType), Tint::purple), note.expiry.value_or(QString()))},
        lineSpacing);
    if (Text::nonEmpty(note.serial))
        append(lines, {makeSerialRow(*note.serial)});
    append(lines, {keyValue("iLok", note.iLokAccount)});
    if (Text::nonEmpty(note.notes))
        append(lines, {new SelectableLabel(*note.notes, Styles::note)});
    return widget(lines);
}

QLayout* LicenseSection::makeSerialRow(const QString& serial)
{
    const QString label = localized("Serial");
    // Nothing sets this flag back, so each later refresh() shows the serial in clear as well.
    if (m_isSerialVisible) {
        return row({grow(line(label, new SelectableLabel(serial, valueStyle, "serial"))),
                    new Button(copyButton("copySerial"), copying(m_services.clipboard, serial))});
    }
    // The mask is a fixed text that does not depend on the serial, so it does not give away the
    // length. This row has no copy button either.
    return row({grow(line(label, new Label(maskedSecret, valueStyle))),
                new Button(showButton("showSerial"), [this] { authenticateToShowSerial(); })});
}

void LicenseSection::authenticate(const Action& onSuccess)
{
    m_services.authentication.authenticate(localized("Authenticate to show your saved serial number."), this,
                                           onSuccess);
}

void LicenseSection::authenticateToShowSerial()
{
    authenticate([this] {
        m_isSerialVisible = true;
        refresh();
    });
}

void LicenseSection::beginEdit()
{
    // The editor shows the serial in clear.
    const std::optional<LicenseEntry> note = m_model.licenseEntry(m_plugin);
    // A note with a serial that is still masked needs authentication first; no note, or one
    // without a serial, opens at once. Success here does not set m_isSerialVisible, so the summary
    // masks the serial again once the editor has closed.
    if (note && Text::nonEmpty(note->serial) && !m_isSerialVisible)
        authenticate([this] { openEditor(); });
    else
        openEditor();
}

void LicenseSection::openEditor()
{
    // The note is read anew, as it can have changed while the user was authenticating. Without one
    // the form starts with the type "iLok".
    m_editor =
        new LicenseEditor(m_model.licenseEntry(m_plugin).value_or(LicenseEntry{.licenseType = "iLok"}));
    connect(m_editor, &LicenseEditor::saveRequested, this, &LicenseSection::commit);
    connect(m_editor, &LicenseEditor::cancelled, this, &LicenseSection::closeEditor);
    connect(m_editor, &LicenseEditor::removalRequested, this, [this] {
        m_model.removeLicense(m_plugin);
        closeEditor();
    });

    clear(m_editorSlot);
    append(m_editorSlot, {m_editor});
    refresh();
    // The editor joins a section that may already be on screen, where Qt does not show a new child
    // by itself at once. It has to be visible to take the focus.
    m_editor->show();
    m_editor->setFocus();
}

void LicenseSection::commit()
{
    // Starting from the note as it is stored now keeps changes made elsewhere while the editor was
    // open.
    LicenseEntry note = m_editor->appliedTo(m_model.licenseEntry(m_plugin));
    // A new note has no key yet, so it is set here from the current plug-in.
    note.pluginKey = m_plugin.productKey();
    // If saving fails the editor stays open with what the user typed.
    if (m_model.saveLicense(note, m_plugin))
        closeEditor();
}

void LicenseSection::closeEditor()
{
    // This has to come before refresh(), which would otherwise take the editor for open, leave the
    // summary empty and keep m_edit hidden, so that it could not take the focus.
    m_editor = nullptr;
    clear(m_editorSlot);
    refresh();
    m_edit->setFocus();
}

} // namespace wexla

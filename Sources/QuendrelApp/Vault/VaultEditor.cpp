/*
 * Edits a new or an existing vault item and hands the result to the caller's save action. Each
 * input except the title is entered in m_fields with the member that it edits, and edited() runs
 * through that list to write the changes into a copy of m_item. The ticked types are kept apart in
 * m_kinds. The title has its own members because it is not optional and Save depends on it.
 */
#include "QuendrelApp/Vault/VaultEditor.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Vault/AttachmentsSection.h"
#include "QuendrelApp/Vault/VaultRules.h"
#include "Support/Text.h"
#include "Support/Uuid.h"

#include <QPlainTextEdit>

namespace wexla {
namespace {

using namespace Layout;

constexpr int tallestPage = 560;
constexpr int notesHeight = 80;

} // namespace

// Members are initialised in the order of their declaration: m_item has to precede m_kinds and
// m_title, and m_titleField has to precede m_title.
VaultEditor::VaultEditor(QWidget* parent, const std::optional<VaultItem>& item, ScanModel& model,
                         FilePanels& panels, const Save& onSave)
    : Sheet(parent, {item ? localized("Edit Vault Item") : localized("New Vault Item"), "lock.rectangle"},
            420),
      m_isNew(!item), m_item(item.value_or(VaultItem{.id = newUuid()})),
      m_kinds(m_item.types.cbegin(), m_item.types.cend()),
      m_titleField(textField(localized("Title"), "title")), m_title(m_titleField, m_item.title)
{
    setObjectName("vaultEditor");
    Label* const attachmentError = errorLine("attachmentError");
    QBoxLayout* const form =
        column({captioned(localized("Title"), m_titleField),
                makeField(localized("Vendor"), "vendor", &VaultItem::vendor), makeKinds()},
               {.spacing = Metrics::roomy});
    if (item)
        append(form, {new AttachmentsSection(*item, model, panels, AttachmentsSection::Detail::namesOnly,
                                             attachmentError)});
    else
        append(form, {new Label(localized("Save this item first to add attachments."), Styles::note)});
    auto* page = new ScrollPage(form, {});
    page->setMaximumHeight(tallestPage);
    addContent({page, attachmentError});

    addCancelButton();
    Button* const save = addButton(
        {.name = "save", .title = localized("Save"), .kind = ButtonKind::prominent}, [this, onSave] {
            // If the caller's action returns false, the sheet stays open and the input is kept.
            if (onSave(edited()))
                accept();
        });
    // A title of spaces alone counts as empty and disables Save.
    const auto validate = [this, save] { save->setDisabled(Text::trimmed(m_titleField->text()).isEmpty()); };
    connect(m_titleField, &QLineEdit::textChanged, this, validate);
    // textChanged reports only later changes, so the state for the initial title is set here: a
    // new item starts with Save disabled.
    validate();
    m_titleField->setFocus();
}

QLayout* VaultEditor::makeKinds()
{
    // The boxes have a column of their own within the section, so they stay together above all the
    // fields although the loop adds a box and its fields in turn.
    QBoxLayout* const boxes =
        column({new Label(localized("Vault item types"), Styles::caption)}, {.spacing = Metrics::close});
    QBoxLayout* const section = column({boxes}, {.spacing = Metrics::roomy});
    // Fields are made for each type, ticked or not. Unticking hides them without clearing them, so
    // ticking again brings the text back, and edited() still writes it.
    for (const QString kind : VaultKind::choices) {
        QCheckBox* const box = checkBox(kind, "kind-" + kind, m_kinds.contains(kind));
        QWidget* const fields = makeFields(kind);
        append(boxes, {box});
        append(section, {fields});
        // Fields are only hidden here, not shown: the layout belongs to no widget yet, and showing
        // a widget without a parent would open it as a window.
        if (!box->isChecked())
            fields->hide();
        connect(box, &QCheckBox::toggled, this, [this, kind, fields](bool chosen) {
            if (chosen)
                m_kinds.insert(kind);
            else
                m_kinds.remove(kind);
            fields->setVisible(chosen);
        });
    }
    return section;
}

QWidget* VaultEditor::makeFields(const QString& kind)
{
    if (kind == VaultKind::serial)
        return makeField(localized("Serial"), "serial", &VaultItem::serial);
    if (kind == VaultKind::licenseFilePath)
        return makeField(localized("License file path"), "filePath", &VaultItem::licenseFilePath);
    if (kind == VaultKind::iLokAccount)
        return makeField(localized("iLok account"), "ilok", &VaultItem::iLokAccount);
    if (kind == VaultKind::notes)
        return makeNotes();
    // What remains is the type with username and password. A type added to the choices needs its
    // own case above, or it would get these two fields as well.
    return widget(row({grow(makeField(localized("Username"), "username", &VaultItem::username)),
                       grow(makeField(localized("Password"), "password", &VaultItem::password))}));
}

QWidget* VaultEditor::makeField(const QString& label, const QString& name, Member member)
{
    // The member decides whether typed text is concealed, so neither the label nor the name
    // affects it.
    QLineEdit* const field =
        textField(label, name, member == &VaultItem::password ? QLineEdit::Password : QLineEdit::Normal);
    m_fields.push_back({member, FormText(field, m_item.*member)});
    return captioned(label, field);
}

QWidget* VaultEditor::makeNotes()
{
    auto* notes = new QPlainTextEdit;
    notes->setObjectName("notes");
    notes->setFixedHeight(notesHeight);
    // Tab moves on to the next field, as in the single-line ones, instead of being typed into the
    // notes.
    notes->setTabChangesFocus(true);
    m_fields.push_back({&VaultItem::notes, FormText(notes, m_item.notes)});
    return captioned(localized("Notes"), notes);
}

/// Its attachments may be out of date; the model keeps those that it has.
VaultItem VaultEditor::edited() const
{
    // The copy carries over the id and whatever else the form does not edit.
    VaultItem item = m_item;
    // A new item is dated when it is saved, not when the form opens; an existing one keeps its
    // date.
    if (m_isNew)
        item.createdAt = Date::now();
    // writeIfEdited() works on an optional, so the title passes through one and comes back as an
    // empty string if nothing is left.
    std::optional<QString> title = item.title;
    m_title.writeIfEdited(title);
    item.title = title.value_or(QString());
    // The set has no order of its own, so the types are put in order before they are stored.
    item.types = orderedKinds(m_kinds);
    for (const Field& field : m_fields)
        field.text.writeIfEdited(item.*field.member);
    return item;
}

} // namespace wexla

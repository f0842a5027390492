/*
 * Edits one licence entry in a small form and leaves saving to its owner. The buttons and keys
 * only emit signals, and the owner then calls appliedTo() to get the entry with the user's edits.
 * Each text field is tied to a member of LicenseEntry, so one loop writes them all back.
 */
#include "QuendrelApp/Vault/LicenseEditor.h"

#include "QuendrelApp/Appearance/Kit.h"

#include <QComboBox>
#include <QKeyEvent>

namespace wexla {
namespace {

using namespace Layout;

constexpr std::array licenseTypes{
    localizationKey("iLok"), localizationKey("serial"),  localizationKey("subscription"),
    localizationKey("free"), localizationKey("unknown"),
};

constexpr int labelWidth = 82;

/// A stored type that is not among the choices selects none, and is kept until the user picks one.
QComboBox* typePicker(const QString& type)
{
    auto* picker = new QComboBox;
    picker->setObjectName("licenseType");
    picker->setAccessibleName(localized("Type"));
    // The shown text is translated while the item's data keeps the plain key. The stored type
    // therefore does not depend on the language.
    for (const QString choice : licenseTypes)
        picker->addItem(localized(choice), choice);
    picker->setCurrentIndex(picker->findData(type));
    return picker;
}

} // namespace

LicenseEditor::LicenseEditor(const LicenseEntry& note)
    : m_note(note), m_type(typePicker(note.licenseType)),
      m_remove(new Button({.name = "removeLicense",
                           .title = localized("Remove"),
                           .kind = ButtonKind::destructive,
                           .small = true},
                          [this] { Q_EMIT removalRequested(); }))
{
    setObjectName("licenseEditor");
    auto* save = new Button(
        {.name = "saveLicense", .title = localized("Save"), .kind = ButtonKind::prominent, .small = true},
        [this] { Q_EMIT saveRequested(); });
    auto* cancel = new Button({.name = "cancelLicense", .title = localized("Cancel"), .small = true},
                              [this] { Q_EMIT cancelled(); });
    setLayout(
        column({row({m_type, stretch}), makeEntry("Serial", "licenseSerial", &LicenseEntry::serial),
                makeEntry("iLok account", "licenseAccount", &LicenseEntry::iLokAccount),
                makeEntry("Expiry", "licenseExpiry", &LicenseEntry::expiry),
                makeEntry("Notes", "licenseNotes", &LicenseEntry::notes), flow({save, cancel, m_remove})},
               {.spacing = Metrics::close}));
}

void LicenseEditor::setRemovable(bool removable)
{
    m_remove->setVisible(removable);
}

// Starts from the stored entry as it is now, and from the opening copy only if there is none. If
// the notes changed elsewhere while the user edited just the serial, the result has both the new
// notes and the new serial.
LicenseEntry LicenseEditor::appliedTo(const std::optional<LicenseEntry>& stored) const
{
    LicenseEntry note = stored.value_or(m_note);
    // The index is -1 while the stored type is not among the choices, and the type is then left as
    // it was.
    if (m_type->currentIndex() >= 0)
        note.licenseType = m_type->currentData().toString();
    for (const Field& field : m_fields)
        field.text.writeIfEdited(note.*field.member);
    return note;
}

// Escape stops here and is not passed on, so a surrounding dialog does not close along with the
// editor.
void LicenseEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Q_EMIT cancelled();
    else
        QWidget::keyPressEvent(event);
}

QWidget* LicenseEditor::makeEntry(const QString& label, const QString& name, Member member)
{
    QLineEdit* const field = textField(label, name);
    connect(field, &QLineEdit::returnPressed, this, &LicenseEditor::saveRequested);
    // The first entry made takes the focus given to the editor. The constructor's braced list is
    // evaluated in order, so this is the serial.
    if (m_fields.empty())
        setFocusProxy(field);
    // The field starts from the opening copy, which is also what later edits are measured against.
    m_fields.push_back({member, FormText(field, m_note.*member)});
    return keyValueRow(label, {grow(field)}, labelWidth);
}

} // namespace wexla

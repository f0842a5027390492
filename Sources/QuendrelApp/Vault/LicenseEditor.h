#pragma once

#include "PluginScanCore/Store/LicenseEntry.h"
#include "QuendrelApp/Vault/FormText.h"

#include <QWidget>

#include <vector>

class QComboBox;

namespace wexla {

class Button;

/// The form in which the inspector edits a product's licence note.
class LicenseEditor : public QWidget {
    Q_OBJECT

public:
    explicit LicenseEditor(const LicenseEntry& note);

    void setRemovable(bool removable);
    /// The note with the user's changes; what they did not touch stays as it is.
    LicenseEntry appliedTo(LicenseEntry note) const;

Q_SIGNALS:
    void saveRequested();
    void cancelled();
    void removalRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Member = std::optional<QString> LicenseEntry::*;

    struct Field {
        Member member;
        FormText text;
    };

    QWidget* makeEntry(const QString& label, const QString& name, Member member);

    LicenseEntry m_note;
    QComboBox* m_type;
    Button* m_remove;
    std::vector<Field> m_fields;
};

} // namespace wexla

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
    /// The stored note with the user's changes, or if that has gone meanwhile, the one that they see.
    LicenseEntry appliedTo(const std::optional<LicenseEntry>& stored) const;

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

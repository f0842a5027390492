#pragma once

#include "PluginScanCore/Vault/VaultItem.h"
#include "QuendrelApp/Appearance/Controls/Sheet.h"
#include "QuendrelApp/Vault/FormText.h"

#include <QSet>

class QLineEdit;

namespace wexla {

class FilePanels;
class ScanModel;

/// Creates or edits an item. It shows the fields of the chosen kinds, but saves the hidden ones too.
class VaultEditor : public Sheet {
    Q_OBJECT

public:
    /// Returns whether the item was stored. If not, the sheet stays open with what the user typed.
    using Save = std::function<bool(const VaultItem&)>;

    /// Without an item it creates one.
    VaultEditor(QWidget* parent, const std::optional<VaultItem>& item, ScanModel& model, FilePanels& panels,
                const Save& onSave);

private:
    using Member = std::optional<QString> VaultItem::*;

    struct Field {
        Member member;
        FormText text;
    };

    QLayout* makeKinds();
    QWidget* makeFields(const QString& kind);
    QWidget* makeField(const QString& label, const QString& name, Member member);
    QWidget* makeNotes();
    VaultItem edited() const;

    bool m_isNew;
    VaultItem m_item;
    QSet<QString> m_kinds;
    QLineEdit* m_titleField;
    FormText m_title;
    std::vector<Field> m_fields;
};

} // namespace wexla

#pragma once

#include "QuendrelApp/Appearance/Cells/RowList.h"
#include "QuendrelApp/Appearance/Logos/VendorLogoStore.h"
#include "QuendrelApp/Library/Selection.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The library as cards, in one section for each vendor.
class CardsView : public RowList {
    Q_OBJECT

public:
    CardsView(const ScanModel& model, VendorLogoStore& logos);

    void setGroups(const std::vector<VendorGroup>& groups);
    /// Emits nothing, and scrolls only if the focus moves.
    void showSelection(const Selection& selection);
    /// Each vendor's cards in turn, as the user sees them.
    PluginRows drawnRows() const;

    bool choosesMany() const override { return true; }
    /// Every card, as a Shift-click over all of them would choose them.
    void selectAll() override;

Q_SIGNALS:
    void selected(const wexla::Selection& selection);
    void cardMenuRequested(const QString& pluginID, const QPoint& globalPosition);
    void vendorMenuRequested(const wexla::VendorGroup& group, const QPoint& globalPosition);

private:
    struct MeasuredName {
        QString name;
        int width = -1;
    };

    /// Two if the name may not fit on one line.
    int nameLines(const PluginRow& row);
    void select(const QString& id, Qt::KeyboardModifiers modifiers);
    void requestMenu(const QString& id, const QPoint& globalPosition);
    void highlight(const Selection& selection);

    const ScanModel& m_library;
    VendorLogoStore& m_logos;
    std::vector<VendorGroup> m_groups;
    Selection m_selection;
    QFont m_nameFont;
    QHash<const PluginRow*, MeasuredName> m_nameWidths;
};

} // namespace wexla

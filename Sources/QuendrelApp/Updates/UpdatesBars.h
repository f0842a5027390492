#pragma once

#include "PluginScanCore/Updates/ProductVerification.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Updates/UpdateRows.h"

namespace wexla {

enum class UpdatesViewMode { list, grid };

/// The two bars above the updates: the counts with "Update All", and the format chips with the layout
/// picker. Both wrap where the window is narrow.
class UpdatesBars : public QWidget {
    Q_OBJECT

public:
    UpdatesBars();

    void setStatus(qsizetype productCount, const ProductVerificationSummary& summary,
                   const CatalogHealth& health);
    void setSuppressed(const std::vector<SuppressedRow>& rows, bool shown);
    void setChips(const QMap<PluginFormat, qsizetype>& counts, qsizetype total,
                  std::optional<PluginFormat> selected);

    UpdatesViewMode viewMode() const;

Q_SIGNALS:
    void verificationRequested();
    void suppressedToggled();
    void updateAllRequested();
    /// No format stands for "All".
    void formatChosen(std::optional<wexla::PluginFormat> format);
    void viewModeChanged();

private:
    QWidget* makeHeader();
    QWidget* makeChipsBar();

    Label* m_productCount = nullptr;
    Button* m_verification = nullptr;
    CellView* m_freshness = nullptr;
    QWidget* m_suppressed = nullptr;
    Label* m_suppressedSummary = nullptr;
    Button* m_suppressedToggle = nullptr;
    FormatChip* m_allChip = nullptr;
    QMap<PluginFormat, FormatChip*> m_formatChips;
    SegmentedControl* m_viewMode = nullptr;
};

} // namespace wexla

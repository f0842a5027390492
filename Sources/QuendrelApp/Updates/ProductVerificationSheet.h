#pragma once

#include "PluginScanCore/Updates/ProductVerification.h"
#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {

/// How far the update results can be trusted: the facts of the catalog, and product by product what was
/// verified and what needs a manual check.
class ProductVerificationSheet : public Sheet {
    Q_OBJECT

public:
    ProductVerificationSheet(ProductVerificationSummary summary, const CatalogHealth& catalogHealth,
                             VendorLogoStore& logos, QWidget* parent);

private:
    enum class VerificationSection { verified, manual };

    void showSection(VerificationSection section);

    const ProductVerificationSummary m_summary;
    VendorLogoStore& m_logos;

    SegmentedControl* m_picker;
    RowList* m_list;
    EmptyState* m_emptyState;
};

} // namespace wexla

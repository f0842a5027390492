#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The bundles in the Unused folder, each of which can be restored.
class UnusedView : public QWidget {
    Q_OBJECT

public:
    UnusedView(ScanModel& model, const ScreenServices& services, QWidget* parent = nullptr);

private:
    void showRecords();
    Cell recordCell(const QuarantineRecord& record);

    ScanModel& m_model;
    RowList* m_list;
    EmptyState* m_empty;
};

} // namespace wexla

#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/Requests.h"

namespace wexla {

/// Says that the CSV file was saved, and how to bring it into a spreadsheet.
class CSVImportGuideSheet : public Sheet {
    Q_OBJECT

public:
    CSVImportGuideSheet(const CSVImportGuide& guide, Workspace& workspace, QWidget* parent);
};

} // namespace wexla

#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// "Moving to Unused… 3 of 40".
QString unusedMoveText(const ScanModel::UnusedMove& move);

/// A spinner and `unusedMoveText` while a move to or from Unused runs, as a review sheet shows a move to
/// the Trash; hidden otherwise.
class MoveProgress : public QWidget {
public:
    explicit MoveProgress(ScanModel& model);

private:
    void showState();

    ScanModel& m_model;
    Label* m_note;
};

} // namespace wexla

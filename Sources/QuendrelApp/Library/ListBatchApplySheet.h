#pragma once

#include "QuendrelApp/Library/ReviewSheet.h"
#include "QuendrelApp/Model/Requests.h"

namespace wexla {

/// Reviews a batch action on a named list. Nothing moves unless the device's owner authenticates.
class ListBatchApplySheet : public ReviewSheet {
    Q_OBJECT

public:
    ListBatchApplySheet(const ListBatchRequest& request, ScanModel& model, const ScreenServices& services,
                        QWidget* parent);

private:
    void confirmTapped() override;
    QString authReason() const;

    OwnerAuthentication& m_authentication;
    Label* m_authFailure;
};

} // namespace wexla

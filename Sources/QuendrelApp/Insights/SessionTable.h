#pragma once

#include "QuendrelApp/Appearance/Theme/Tint.h"
#include "QuendrelApp/Insights/SessionRow.h"

#include <QTreeView>

namespace wexla {

Tint statusTint(SessionCompare::Status status);

/// A session's plug-ins with their verdicts. A click on a title sorts by that column.
class SessionTable : public QTreeView {
    Q_OBJECT

public:
    SessionTable();

    void setRows(SessionRows rows);
    /// As they are shown.
    const SessionRows& rows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;
    class Delegate;

    void fitColumns();

    Model* m_model;
};

} // namespace wexla

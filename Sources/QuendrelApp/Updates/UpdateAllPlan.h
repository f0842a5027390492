#pragma once

#include "Platform/Workspace.h"
#include "QuendrelApp/Model/Library.h"

#include <QStringList>
#include <QUrl>

namespace wexla {

/// What "Update All" opens: for each vendor its own updater, or else its downloads page.
struct UpdateAllPlan {
    /// More browser tabs than this are a nuisance.
    static constexpr qsizetype pageLimit = 8;

    /// Paths. Neither list holds anything twice.
    QStringList apps;
    QList<QUrl> pages;
    /// The vendors whose pages did not fit.
    qsizetype skipped = 0;

    bool isEmpty() const { return apps.isEmpty() && pages.isEmpty(); }
    /// The question that the user confirms, for a plan that is not empty.
    QString message() const;

    bool operator==(const UpdateAllPlan&) const = default;
};

/// Covers every pending update, whatever format the screen is filtered by.
UpdateAllPlan computeUpdateAllPlan(const Library& library, const MarkedRows& marked,
                                   const Workspace& workspace);

/// What cannot be opened is passed over.
void performUpdateAll(const UpdateAllPlan& plan, Workspace& workspace);

} // namespace wexla

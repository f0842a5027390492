#pragma once

#include "QuendrelApp/Model/PluginRow.h"

#include <QSet>

#include <functional>

namespace wexla {

/// What the user has picked in the library, by `Plugin::id`.
struct Selection {
    QSet<QString> ids;
    /// The plug-in that the inspector shows, and the anchor of a shift-click.
    std::optional<QString> focusedID;

    static Selection only(const QString& id) { return {{id}, id}; }

    /// Where the selection goes once plug-ins are hidden: to the next row after them, in the order in which
    /// the rows were drawn, that is still visible, or else to the first row drawn of what remains.
    static Selection afterHiding(const QSet<QString>& hiddenIDs, const PluginRows& before,
                                 const PluginRows& after,
                                 const std::function<bool(const PluginRow&)>& isHidden);

    /// Shift selects the range from the focus, in the order of `drawn`; Control toggles the one plug-in.
    Selection afterClick(const QString& id, Qt::KeyboardModifiers modifiers, const PluginRows& drawn) const;

    /// The selected ones, in their order.
    PluginRows among(const PluginRows& rows) const;

    /// What a menu or a drag on that row acts on: the whole selection if the row is in it, else the row.
    PluginRows targets(const QString& id, const PluginRows& rows) const;

    bool operator==(const Selection&) const = default;
};

} // namespace wexla

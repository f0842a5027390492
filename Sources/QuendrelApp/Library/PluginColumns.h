#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"
#include "QuendrelApp/Model/PluginRow.h"
#include "QuendrelApp/Model/SortKey.h"

#include <QSet>

#include <span>

namespace wexla {

struct ColumnSpec {
    enum class Visibility { always, shownAtFirst, hiddenAtFirst };

    const char* id;
    /// A localization key. Where the header shows a symbol, this is its tooltip.
    const char* title;
    int width;
    int minWidth;
    Visibility visibility;
    Cell (*content)(const PluginRow& row);
    std::optional<SortKey> sortKey;
    const char* headerSymbol = nullptr;

    bool canHide() const { return visibility != Visibility::always; }
    Qt::Alignment alignment() const { return headerSymbol ? Qt::AlignHCenter : Qt::AlignLeft; }
};

/// The columns of the plug-in table, and which of them the user has hidden.
namespace PluginColumns {

inline constexpr int nameColumn = 0;

std::span<const ColumnSpec> all();

QSet<QString> storedHiddenColumns();
void storeHidden(const QString& id, bool hidden);

} // namespace PluginColumns
} // namespace wexla

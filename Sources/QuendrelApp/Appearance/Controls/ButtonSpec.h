#pragma once

#include "QuendrelApp/Appearance/Theme/Painting.h"

#include <functional>
#include <optional>

namespace wexla {

using Action = std::function<void()>;

enum class ButtonKind {
    plain,
    /// The one main action of a sheet or an empty state, filled with the accent.
    prominent,
    destructive,
    /// No face until the pointer is over it; for toolbars and for actions inside a row.
    borderless,
    link,
};

/// What a button looks like, be it a widget or part of a row. With a symbol and no title it is an icon
/// button, and its help is its accessible name.
struct ButtonSpec {
    /// The object name, by which tests find it.
    QString name;
    QString title;
    QString symbol;
    ButtonKind kind = ButtonKind::plain;
    bool small = false;
    QString help;
    /// In place of the kind's own colour for title and symbol.
    std::optional<Tint> tint;
    bool enabled = true;
};

QSize buttonSize(const ButtonSpec& spec, bool hasMenu = false);
void paintButton(QPainter& painter, const QRect& rect, const ButtonSpec& spec, const ControlState& state,
                 bool hasMenu = false);

} // namespace wexla

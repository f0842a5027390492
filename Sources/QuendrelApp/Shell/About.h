#pragma once

class QWidget;

namespace wexla {

class Workspace;

/// What the application tells about itself.
namespace About {

void showPanel(QWidget* parent);

/// Hands the notices of third parties to the user's text viewer, or shows them if there is none.
void showLicences(Workspace& workspace, QWidget* parent);

} // namespace About
} // namespace wexla

#pragma once

#include <QUrl>

/// Decides every link of the manual, whose view must never leave the manual.
namespace wexla::ManualNavigationPolicy {

enum class Action { allowInViewer, openExternal, deny };

/// `viewer` is the address of the manual being shown. A relative link, such as "#vault", is taken
/// from there.
Action action(const QUrl& url, const QUrl& viewer, bool userActivated);

} // namespace wexla::ManualNavigationPolicy

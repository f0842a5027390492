/*
 * Sorts each link into one of three outcomes: stay in the viewer, open outside, or refuse. Links
 * back to the manual are tested first and need no click, while anything sent outside does.
 */
#include "QuendrelApp/Model/Manual/ManualNavigationPolicy.h"

#include "Support/Paths.h"

namespace wexla::ManualNavigationPolicy {
namespace {

bool isViewer(const QUrl& url, const QUrl& viewer)
{
    // The fragment is not compared, so "#vault" counts as the manual itself.
    const bool isLocal =
        url.scheme() == viewer.scheme() && (url.host().isEmpty() || url.host() == u"localhost");
    return isLocal && !url.hasQuery()
           && Paths::standardized(url.path()) == Paths::standardized(viewer.path());
}

bool isSafeToOpen(const QUrl& url)
{
    // A user name can make a link look as if it led elsewhere.
    if (url.authority().contains(u'@'))
        return false;
    return (url.scheme() == u"https" && !url.host().isEmpty()) || url.scheme() == u"mailto";
}

} // namespace

Action action(const QUrl& url, const QUrl& viewer, bool userActivated)
{
    if (!url.isValid())
        return Action::deny;
    if (isViewer(viewer.resolved(url), viewer))
        return Action::allowInViewer;
    // The unresolved link is tested here, so a relative one to another file has no scheme and is
    // denied.
    return userActivated && isSafeToOpen(url) ? Action::openExternal : Action::deny;
}

} // namespace wexla::ManualNavigationPolicy

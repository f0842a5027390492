#include "QuendrelApp/Insights/InsightsView.h"
#include "QuendrelApp/Insights/ProfileCompareView.h"
#include "QuendrelApp/Insights/SessionCompareView.h"
#include "QuendrelApp/Library/ContentTitles.h"
#include "QuendrelApp/Library/ContentView.h"
#include "QuendrelApp/Library/LibraryControls.h"
#include "QuendrelApp/Library/LibraryView.h"

namespace wexla {

void ContentView::showScreen()
{
    const bool isList = isListFilter(m_filter);
    Layout::clear(m_screenHost->layout());
    if (QWidget* const screen = makeScreen())
        m_screenHost->layout()->addWidget(screen);
    m_screenHost->setVisible(!isList);
    m_library->setVisible(isList);
    m_controls->setVisible(isList);
}

QWidget* ContentView::makeScreen()
{
    switch (m_filter.kind()) {
    case Filter::profileCompare:
        return new ProfileCompareView(m_model, m_services);
    case Filter::sessionCompare:
        return new SessionCompareView(m_model, m_services);
    case Filter::insights:
        return new InsightsView(m_model, m_services);
    default:
        return nullptr;
    }
}

} // namespace wexla

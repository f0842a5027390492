#pragma once

#include "QuendrelApp/Appearance/Controls/Containers.h"

namespace wexla {

class Button;
struct ILokImportSummary;

/// The outcome of the last import of an iLok list, until the user dismisses it.
class ILokImportBanner : public Surface {
    Q_OBJECT

public:
    ILokImportBanner();

    /// Nothing hides the banner. The unmatched rows stay expanded or collapsed as they were.
    void setSummary(const std::optional<ILokImportSummary>& summary);

private:
    void setShowUnmatched(bool shown);

    Label* m_result;
    Button* m_disclosure;
    Label* m_samples;
    ScrollPage* m_samplesPage;
    bool m_showUnmatched = false;
};

} // namespace wexla

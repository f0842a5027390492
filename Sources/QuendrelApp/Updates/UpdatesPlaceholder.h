#pragma once

#include "PluginScanCore/Updates/UpdatesEmptyState.h"
#include "QuendrelApp/Appearance/Kit.h"

namespace wexla {

/// Says why the updates screen lists nothing, and offers the way on.
class UpdatesPlaceholder : public QWidget {
    Q_OBJECT

public:
    UpdatesPlaceholder();

    void setNoUpdates(const UpdatesEmptyState& state);
    /// There are updates, but none of the format; or, without a format, all of them are set aside.
    void setFilteredEmpty(std::optional<PluginFormat> format);

Q_SIGNALS:
    void verificationRequested();
    void allFormatsRequested();
    void suppressedRequested();

private:
    struct Offer {
        QString title;
        void (UpdatesPlaceholder::*signal)() = nullptr;
        QString help;
    };

    void present(const EmptyState::Content& content, const Offer& offer);

    Offer m_offer;
    Button* m_button;
    EmptyState* m_emptyState;
};

} // namespace wexla

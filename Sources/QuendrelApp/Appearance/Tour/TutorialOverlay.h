#pragma once

#include "QuendrelApp/Appearance/Controls/Button.h"
#include "QuendrelApp/Appearance/Controls/Label.h"
#include "QuendrelApp/Model/TutorialState.h"

#include <QPointer>
#include <QVariantAnimation>

namespace wexla {

/// Marks the widget as the target of the tour's step with that id. For a target that is only painted,
/// such as a row of a list, `area` gives its rectangle in the widget.
void setTutorialAnchor(QWidget* widget, const QString& id, std::function<QRect()> area = {});

/// Covers its host while the tour is active, and finds the anchors among the host's descendants.
class TutorialOverlay : public QWidget {
    Q_OBJECT

public:
    TutorialOverlay(QWidget* host, TutorialState& state);

    /// Where the card's centre goes: below the spot, else above it, else at the bottom.
    static QPoint cardCentre(QSize overlay, const QRect& spot, int cardHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* makeCard();
    void followState();
    void showStep();
    void followTarget();
    QHash<QString, QRect> anchors() const;
    QSet<QString> anchorIDs() const;

    TutorialState& m_state;
    Label* m_title;
    Label* m_body;
    Label* m_progress;
    Button* m_skip;
    Button* m_back;
    Button* m_next;
    QWidget* m_card;
    QPointer<QWidget> m_previousFocus;
    std::optional<QRect> m_spot;
    QVariantAnimation m_fade;
    QVariantAnimation m_pulse;
};

} // namespace wexla

#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The last look at plug-ins before they are moved: each has a check box, and all start checked. Those that
/// only share a bundle with a candidate are listed too.
class ReviewSheet : public Sheet {
    Q_OBJECT

public:
    enum class Destination { unused, trash };

Q_SIGNALS:
    /// These plug-ins have left the inventory, and should leave the selection.
    void moved(const QSet<QString>& ids);

protected:
    struct Review {
        QString title;
        QString explanation;
        Destination destination = Destination::trash;
        std::vector<Plugin> candidates;
    };

    ReviewSheet(const Review& review, ScanModel& model, QWidget* parent);

    virtual void confirmTapped() = 0;

    Destination destination() const { return m_destination; }
    qsizetype checkedCount() const;
    /// Closes the sheet once the move has ended, and says until then how far it has got.
    void moveCheckedPlugins();
    /// With a note the sheet shows it as its progress, and can be neither changed nor closed.
    void setWaiting(const std::optional<QString>& note);

private:
    Cell candidateCell(const Plugin& plugin);
    std::vector<Plugin> checkedPlugins() const;
    qsizetype checkedBundleCount() const;
    bool isChecked(const Plugin& plugin) const;
    void toggle(const Plugin& plugin);
    QString progressText() const;
    void showState();

    ScanModel& m_model;
    const Destination m_destination;
    const std::vector<Plugin> m_candidates;
    QSet<QString> m_uncheckedBundles;
    std::optional<QString> m_waitingNote;
    bool m_hasMoved = false;

    RowList* m_list;
    Label* m_progressNote;
    QWidget* m_progress;
    Button* m_confirm = nullptr;
};

} // namespace wexla

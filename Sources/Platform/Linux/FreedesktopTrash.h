#pragma once

#include "Platform/Trash.h"

#include <functional>
#include <optional>

namespace wexla {

/// The home Trash of the freedesktop.org standard, from which a file manager can put things back too.
class FreedesktopTrash : public Trash {
public:
    /// The moves under way are recorded in `journals`, by default a folder of the support folder.
    explicit FreedesktopTrash(std::optional<QString> journals = std::nullopt);

    QStringList folders() const override;
    QString put(const QString& path) override;
    void putBack(const QString& trashPath, const QString& destination) override;
    void removeLeftovers() override;

    /// Claims a free name by writing the note of where the item comes from, and returns the path to
    /// which the item is to be moved.
    /// `beforeClaiming` is told of each name, and of the note's text, before the name is tried.
    QString reserve(const QString& path,
                    const std::function<void(const QString& trashPath, const QByteArray& note)>&
                        beforeClaiming = {}) const;
    /// Removes that note, unless an item lies at the path.
    void releaseIfVacant(const QString& trashPath) const;

private:
    QString journalPath(const QString& workId) const;
    QString notePath(const QString& name) const;
    /// The text of the note at the item's name, empty if there is none.
    QByteArray noteAt(const QString& trashPath) const;
    /// Journals a move before it is made: a move between volumes leaves its work under a hidden name,
    /// which the journal lets a later start find. `note` is the text that the note at the Trash end has
    /// or is to have while the move has the name.
    void record(const QString& source, const QString& destination, const QString& workId,
                const QByteArray& note) const;
    /// Once a move has ended, made or not, nothing of it is left for a later start: only a crash leaves
    /// its journal.
    void settleEnded(const QString& workId) const;
    enum class Ending { returned, crashed };
    void settle(const QString& journal, Ending ending) const;

    QString m_items;
    QString m_notes;
    QString m_journals;
};

} // namespace wexla

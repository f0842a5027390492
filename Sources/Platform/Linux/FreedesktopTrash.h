#pragma once

#include "Platform/Trash.h"

namespace wexla {

/// The home Trash of the freedesktop.org standard, from which a file manager can put things back too.
class FreedesktopTrash : public Trash {
public:
    FreedesktopTrash();

    QStringList folders() const override;
    QString put(const QString& path) override;
    void putBack(const QString& trashPath, const QString& destination) override;

    /// Claims a free name by writing the note of where the item comes from, and returns the path to
    /// which the item is to be moved.
    QString reserve(const QString& path) const;
    /// Removes that note, unless an item lies at the path.
    void releaseIfVacant(const QString& trashPath) const;

private:
    QString notePath(const QString& name) const;

    QString m_items;
    QString m_notes;
};

} // namespace wexla

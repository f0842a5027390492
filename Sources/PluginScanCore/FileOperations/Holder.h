#pragma once

#include <QByteArray>
#include <QString>

namespace wexla {

/// The folder, named by a record's id, that keeps one item, and the journal while that item moves.
class Holder {
public:
    /// The id and the path may come from a tampered file. What could lead outside the holder is refused
    /// with `QuarantineError::unsafeID` or `unsafeRecord`.
    Holder(const QString& root, const QString& id, const QString& originalPath);

    static QString journalPathIn(const QString& folder);

    const QString& id() const { return m_id; }
    const QString& originalPath() const { return m_originalPath; }
    const QString& payloadPath() const { return m_payloadPath; }
    bool hasPayload() const;

    void beginJournal(const QByteArray& record) const;

    /// A move between volumes that is cut short can leave the item in both places. This keeps the one
    /// at the original path, but only on proof that the holder's is no different.
    void dropPayloadIfDuplicate() const;

    /// Clears up after a move: its leftovers, the journal, and the folder if that leaves it empty. While
    /// the folder of either end is away, the journal stays for a later read to finish.
    void endJournal() const;

private:
    QString m_id;
    QString m_originalPath;
    QString m_folder;
    QString m_payloadPath;
};

} // namespace wexla

#pragma once

#include <QStringList>

#include <optional>

namespace wexla {

struct FileType {
    /// What the panel calls it: "CSV".
    QString name;
    /// Without dots. A save panel adds the first to a name that has none.
    QStringList extensions;

    bool operator==(const FileType&) const = default;
};

struct OpenPanel {
    enum class Choice {
        file,
        folder,
        /// A file of the type, or any folder.
        fileOrFolder,
    };

    Choice choice = Choice::file;
    /// Nothing offers every file.
    std::optional<FileType> type;
    std::optional<QString> message;
    /// The title of the confirming button.
    std::optional<QString> prompt;
};

struct SavePanel {
    QString proposedName;
    std::optional<FileType> type;
};

/// Asks the user for a path. Both calls return when the panel has closed, with nothing if it was
/// cancelled; events are delivered meanwhile.
class FilePanels {
public:
    virtual ~FilePanels() = default;

    virtual std::optional<QString> open(const OpenPanel& panel) = 0;
    virtual std::optional<QString> save(const SavePanel& panel) = 0;
};

} // namespace wexla

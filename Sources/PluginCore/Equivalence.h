#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace wexla {

class JsonReader;
class JsonWriter;

/// Classes of plug-ins that can stand in for one another in a session.
class EquivalenceTable {
public:
    /// As written in the table's file.
    struct Member {
        QString vendor;
        QString name;

        static Member fromJson(const JsonReader& json);
        void toJson(JsonWriter& json) const;

        bool operator==(const Member&) const = default;
        friend size_t qHash(const Member& member, size_t seed = 0)
        {
            return qHashMulti(seed, member.vendor, member.name);
        }
    };
    using Class = std::vector<Member>;

    /// Classes of fewer than two members are dropped.
    explicit EquivalenceTable(const std::vector<Class>& classes = {});

    /// From the path, else from `BRENHOLT_EQUIV`, else from the suite's support folder. A missing or
    /// damaged file gives an empty table.
    static EquivalenceTable load(const std::optional<QString>& path = std::nullopt);

    const std::vector<Class>& classes() const { return m_classes; }
    bool isEmpty() const { return m_classes.empty(); }

    /// The other members of the last class that holds the plug-in, in their order.
    std::vector<Member> peers(const QString& vendor, const QString& name) const;

private:
    std::vector<Class> m_classes;
    QHash<QString, std::size_t> m_classOfKey;
};

} // namespace wexla

#pragma once

#include "Support/Date.h"

#include <QStringList>

namespace wexla {

class JsonReader;
class JsonWriter;

/// A list of products that the user put together.
struct NamedList {
    QString id;
    QString name;
    /// In the order in which they were added.
    QStringList productKeys;
    Date createdAt;

    static NamedList fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const NamedList&) const = default;
};

} // namespace wexla

#pragma once

#include "Support/Error.h"

namespace wexla {

/// A reader's refusal. `document` says what the file was taken for: "REAPER project".
class SessionReadError : public Error {
public:
    enum class Kind { foreign, cutOff };

    static SessionReadError foreign(const QString& document)
    {
        return {Kind::foreign, "This file is not a " + document + "."};
    }

    static SessionReadError cutOff(const QString& document)
    {
        return {Kind::cutOff, "This " + document + " is incomplete: the file ends too early."};
    }

    Kind kind() const { return m_kind; }

private:
    SessionReadError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

} // namespace wexla

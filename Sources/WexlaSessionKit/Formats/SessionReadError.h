#pragma once

#include "Support/Error.h"

namespace wexla {

/// The most plug-ins, or tracks, that a reader lists. Each takes far more memory than the few bytes
/// that name it, so a crafted file could otherwise exhaust the machine.
inline constexpr std::size_t mostSessionEntries = 65'536;

/// A reader's refusal. `document` says what the file was taken for: "REAPER project".
class SessionReadError : public Error {
public:
    enum class Kind { foreign, cutOff, overcrowded };

    static SessionReadError foreign(const QString& document)
    {
        return {Kind::foreign, "This file is not a " + document + "."};
    }

    static SessionReadError cutOff(const QString& document)
    {
        return {Kind::cutOff, "This " + document + " is incomplete: the file ends too early."};
    }

    static SessionReadError overcrowded()
    {
        return {Kind::overcrowded, "This file lists more plug-ins or tracks than a session can have."};
    }

    Kind kind() const { return m_kind; }

private:
    SessionReadError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

} // namespace wexla

/*
 * Carries the reason why a session was refused, as a kind plus the offending type. Instances start
 * from the two factories, because the constructor that takes the fields is private.
 */
#pragma once

#include <cstdint>
#include <exception>

namespace wexla {

class PTXDeobfuscatorError : public std::exception {
public:
    enum class Kind { unknownXorType, tooShort };

    static PTXDeobfuscatorError unknownXorType(std::uint8_t type) { return {Kind::unknownXorType, type}; }
    // The 0 is a filler that keeps `m_xorType` defined, and it makes any two `tooShort` errors
    // compare equal.
    static PTXDeobfuscatorError tooShort() { return {Kind::tooShort, 0}; }

    Kind kind() const { return m_kind; }
    /// The type that `unknownXorType` refused.
    std::uint8_t xorType() const { return m_xorType; }

    const char* what() const noexcept override
    {
        return m_kind == Kind::tooShort ? "tooShort" : "unknownXorType";
    }

    bool operator==(const PTXDeobfuscatorError& other) const
    {
        return m_kind == other.m_kind && m_xorType == other.m_xorType;
    }

private:
    PTXDeobfuscatorError(Kind kind, std::uint8_t xorType) : m_kind(kind), m_xorType(xorType) {}

    Kind m_kind;
    std::uint8_t m_xorType;
};

} // namespace wexla

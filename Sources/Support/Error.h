#pragma once

#include <QString>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace wexla {

/// The base of every exception that this program throws. Its description is fit to show to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description) : std::runtime_error(description.toStdString()) {}
};

/// A failed system call.
class PosixError : public Error {
public:
    explicit PosixError(const QString& path, int code = errno);

    int code() const { return m_code; }
    bool isMissing() const { return m_code == ENOENT || m_code == ENOTDIR; }
    bool isPermissionDenied() const { return m_code == EACCES || m_code == EPERM; }

private:
    int m_code;
};

QString errorDescription(const std::exception& error);

/// The system's own words for an error number.
QString systemMessage(int code);

/// Runs a step whose failure only costs its result: gives nothing (or false) instead of an `Error`.
template <class Step>
auto attempt(Step&& step)
{
    using Result = std::invoke_result_t<Step>;
    try {
        if constexpr (std::is_void_v<Result>) {
            step();
            return true;
        } else {
            return std::optional<Result>(step());
        }
    } catch (const Error&) {
        return std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>{};
    }
}

} // namespace wexla

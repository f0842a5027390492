#include "Support/Error.h"

#include <system_error>

namespace wexla {

PosixError::PosixError(const QString& path, int code)
    : Error(path.isEmpty() ? systemMessage(code) : systemMessage(code) + ": " + path), m_code(code)
{}

QString errorDescription(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

QString systemMessage(int code)
{
    return QString::fromStdString(std::generic_category().message(code));
}

} // namespace wexla

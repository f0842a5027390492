#include "Support/WebSearch.h"

#include <QUrl>

namespace wexla {

QString webSearchAddress(const QString& text)
{
    // What a query may hold as it is. "&" would end the text, and "+" would become a space.
    constexpr auto plainInQuery = "!$'()*,/:;=?@";
    return "https://www.google.com/search?q="
           + QString::fromLatin1(QUrl::toPercentEncoding(text, plainInQuery));
}

} // namespace wexla

/*
 * Builds the body piece by piece, as in "a=1&b=2", escaping names and values alike.
 */
#include "platform/net/WebForm.h"

#include "platform/base/Strings.h"

namespace platform {

void WebForm::addField(std::string_view name, std::string_view value)
{
    if (!m_body.empty())
        m_body += '&';
    m_body += escapeFormField(name) + '=' + escapeFormField(value);
}

} // namespace platform

/*
 * Splits a marked-up text into plain text and its links, cutting the front off the view after each
 * closed link until none is left.
 */
#include "media/text/links/LinkMarkup.h"

namespace casino {

LinkMarkup LinkMarkup::parse(std::string_view markup, std::string_view linkStart, std::string_view actionStart)
{
    LinkMarkup parsed;
    while (true) {
        const size_t start = markup.find(linkStart);
        // A search that starts at npos finds nothing, so the test of the closing tag below also
        // covers a missing start tag or bracket. What remains is then appended unchanged.
        const size_t tagEnd = markup.find('>', start);
        const size_t close = markup.find(LINK_END, tagEnd);
        if (close == markup.npos)
            break;

        Link link{std::string(markup.substr(tagEnd + 1, close - tagEnd - 1))};
        const std::string_view tag = markup.substr(start, tagEnd - start);
        if (const size_t attribute = tag.find(actionStart); attribute != tag.npos) {
            const std::string_view value = tag.substr(attribute + actionStart.size());
            link.action = value.substr(0, value.find('"'));
        }
        parsed.plainText.append(markup.substr(0, start)).append(link.text);
        parsed.links.push_back(std::move(link));
        markup.remove_prefix(close + LINK_END.size());
    }
    parsed.plainText += markup;
    return parsed;
}

} // namespace casino

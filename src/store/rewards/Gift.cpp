/*
 * Matches the network ids of a gift's recipients to their numeric ids, first when the gift is
 * addressed and again when the network reports whom it reached.
 */
#include "store/rewards/Gift.h"

#include "services/identity/SocialMember.h"

#include <charconv>

namespace casino {

namespace {

// Accepts only text that is a number to its last character: "42" gives 42, while "42x", empty text
// and a value too large for 64 bits give nothing.
std::optional<int64_t> wholeNumber(const std::string& text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace

void Gift::setRecipients(const List<Shared<SocialMember>>& members)
{
    for (const Shared<SocialMember>& member : members) {
        fbIds.push_back(member->id);
        // Members without a numeric id stay in fbIds, so they are still sent to.
        if (const std::optional<int64_t> qid = wholeNumber(member->qId); qid && !recipients.contains(member->id))
            recipients.set(member->id, *qid);
    }
}

void Gift::setSuccessfulRecipients(const List<std::string>& reachedIds)
{
    for (const std::string& id : reachedIds) {
        // Ids without a numeric counterpart are skipped.
        if (const int64_t* qid = recipients.find(id)) {
            successQids.push_back(*qid);
            successQidsStr.push_back(std::to_string(*qid));
        }
    }
    if (InboxDialog::isOpen())
        InboxDialog::sentCallback(successQidsStr, inboxPanelType);
}

} // namespace casino

#pragma once

#include "core/Prelude.h"
#include "features/inbox/InboxDialog.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class SocialMember;

/// One gift or request on its way to friends: who it is for, what it says, and whom the network reached.
class Gift : public Counted {
public:
    /// What a credit gift pays its sender back for, if anything: an invitation carries free credits too.
    enum class PayBack { NONE, SENDING, ANSWERING, INVITING };

    void setRecipients(const List<Shared<SocialMember>>& recipients);
    void setSuccessfulRecipients(const List<std::string>& fbIds);

    InboxDialog::PanelType inboxPanelType = InboxDialog::PanelType::ACCEPT;
    /// In recipient order, a member named twice twice.
    List<std::string> fbIds;
    List<int64_t> successQids;
    List<std::string> successQidsStr;
    OrderedMap<std::string, std::string> args;
    /// The credits are paid back once the server hears of the send.
    PayBack payBack = PayBack::NONE;

private:
    /// Network id to maker id, for the recipients whose maker id is a whole number.
    OrderedMap<std::string, int64_t> recipients;
};

} // namespace casino

#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

class FacebookFriendInfo;
class SocialMember;

/// What the two collect dialogs of winning a friend back share: a friend, an amount of credits and the collect that
/// adds them and tells the server.
class ReactivateFriendGiftDialog : public DialogBase {
public:
    static constexpr const char* HIGHLIGHT_COLOR = "<#df2dff>";

    static void describe(Description<ReactivateFriendGiftDialog>& type);
    /// "{0}{1}</color>": the text in a colour.
    static std::string highlighted(const std::string& color, const std::string& text);

    void init() override;
    void close() override {}
    void collectClicked();

    std::string eventID;
    int64_t coinAmount = 0;
    Ref<RichText> bodyMessageLabel;
    Ref<RichText> coinAmountLabel;

protected:
    void update() override;
    /// The key of the friend's maker id in the event.
    virtual const char* memberKey() const = 0;
    virtual Ref<FacebookFriendInfo> memberInfo() const = 0;
    virtual std::string bodyText(const std::string& name) const = 0;
    virtual const char* viewPhylum() const = 0;
    virtual const char* creditReason() const = 0;
    virtual void confirm() const = 0;
};

} // namespace casino

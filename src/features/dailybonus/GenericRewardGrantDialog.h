#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class ImageButton;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// A reward that the server pushed: its message and amount, then the claim and the grant when the player collects.
class GenericRewardGrantDialog : public DialogBase {
public:
    static constexpr const char* BACKGROUND_IMAGE_PATH = "generic_reward_grant/Generic_Reward_BG_Coin.png";
    static constexpr float ROLLUP_TIME = 2.0f;

    static void describe(Description<GenericRewardGrantDialog>& type);
    static void registerEventDelegates();
    static void processData(Shared<JSON> response);
    static void showDialog(const Shared<JSON>& response);
    static void earnRewards(const std::string& key, const std::string& value);

    void init() override;
    /// However the dialog goes once collecting has begun, the grant is claimed and paid once.
    void close() override;
    void onFadeInComplete() override;
    virtual void clickClose();
    Routine earnCredits(int64_t amount);

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> bodyMessageLabel;
    Ref<RichText> buttonLabel;
    Ref<RichText> amountLabel;
    Ref<ImageButton> collectButton;
    Ref<Transform> coinStartPos;
    Ref<Transform> coinEndPos;
    std::string rewardType;
    int64_t amount = 0;
    std::string kingdom;
    std::string phylum;
    std::string eventID;

protected:
    void update() override;

private:
    /// Every entry of the grant, credits and others alike, so that nothing the server books is left out here.
    List<std::pair<std::string, int64_t>> rewards;
    /// Every credits entry, which the coin carries to the balance.
    int64_t creditsOfGrant() const;
    /// Claims the grant and pays the client its share.
    void collect();

    bool isCollecting = false;
    bool isCollected = false;
};

} // namespace casino

#pragma once

#include "dialogs/DialogBase.h"
#include "platform/scene/Routine.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class JSON;

/// Pays the credits that the server gave for a VIP's phone number, with a coin that flies into the balance.
class VIPPhoneCollectRewardDialog : public DialogBase {
public:
    static void describe(Description<VIPPhoneCollectRewardDialog>& type);

    static constexpr const char* TYPE_KEY = "vip_phone_collect_reward_dialog";
    static constexpr const char* BACKGROUND_PATH = "vip_phone_collect/Vip_Phone_Collect_BG.png";
    static constexpr const char* AUDIO_COIN_PICK = "SparklyCoinPick";
    static constexpr float COIN_FLIGHT_TIME = 1;

    static void showDialog(const Shared<JSON>& data);

    void init() override;
    void close() override {}
    /// Only the first collection pays, by the button or the back key.
    void getReward();
    void OnPrivacyPolicyClicked();

    Ref<RichText> rewardAmountMessage;
    Ref<Renderer> backgroundRenderer;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> closeButton;
    Ref<Transform> flyingCoinStart;
    Ref<Transform> flyingCoinDestination;
    int rewardCoin = 0;
    std::string eventID;
    bool isGetReward = false;

protected:
    void update() override;

private:
    Routine coinEffect();
};

} // namespace casino

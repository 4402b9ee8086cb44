/*
 * Declares the dialog that sells the subscription and shows its benefits. Button handlers take a
 * Dict, the timed scenes are routines that the handlers and callbacks start, and the scene
 * references are filled in through describe(). Callers elsewhere need only the static showDialog()
 * and creditCoinDrip(), the second of which works whether or not a dialog is open.
 */
#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/StaticHeld.h"

namespace platform {
class Animator;
class Renderer;
class Texture;
} // namespace platform

namespace casino {

class ButtonHandler;
class MultiLabelWrapperComponent;
class SubscriptionEventObject;

/// The subscription's sales page for a player who does not subscribe, and the benefits center for one who does.
class SubscriptionEventCenterDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "subscription_center";
    // The local height that the coin shower rises to from 0, over ANIM_PLAY_TIME seconds.
    static constexpr float COIN_Y = 1500;
    static constexpr float ANIM_PLAY_TIME = 2.0f;
    static constexpr const char* NON_SUB_OPEN_SOUND = "SubscriptionsPreSubEventCenter";
    static constexpr const char* SUBSCRIBER_MUSIC = "SubscriptionsPostSubMusic";
    static constexpr const char* SUB_POST_FLAME = "SubscriptionsPostSubWipeTransition";
    // A prefix, not a whole sound name: the row's number, counted from 1, is added to it.
    static constexpr const char* BENEFIT_EXPLOSION = "SubscriptionsPostSubIcon";
    static constexpr const char* EXIT_SOUND = "SubscriptionsTooltipFoley";
    static constexpr const char* COIN_DRIP_SOUND = "SubscriptionsAutoCollectCoinsFoley";
    static constexpr const char* SURPRISE_INTRO_SOUND = "SubscriptionsSurpriseIntroDialog";
    static constexpr const char* SURPRISE_COLLECT_SOUND = "SubscriptionsSurpriseCollectFoley";
    static constexpr const char* RENEW_BUTTON_SOUND = "SubscriptionsRenewalButtonFoley";
    static constexpr const char* SURPRISE_AND_DELIGHT_REVEAL_SOUND = "SubscriptionsSurpriseFinalDialog";

    static void describe(Description<SubscriptionEventCenterDialog>& type);
    static void showDialog(const std::string& keyName = {});
    /// A coin drip's credits, with the dialog's coin shower when it is open.
    static void creditCoinDrip(int64_t creditReward);
    static void resetStaticClassData();

    void init() override;
    void close() override;
    bool purchaseSucceeded(Shared<JSON> data) override;

    void closeClicked(Shared<Dict> args);
    void buyNow(Shared<Dict> args);
    void onContinue(Shared<Dict> args);
    void launchFreespins(Shared<Dict> args);

    void updateBenefits();
    void playCoinCollectAnimation(int64_t creditReward);
    void claimSurpriseAndDelight();
    // The parameters follow the texture loader's callback; both may be null, and the scene then
    // runs without a new picture.
    void imageTextureLoaded(Shared<Texture> texture, Shared<Dict> data);
    void finishSurpriseAndDelight();

    Routine startFTUESequence();
    Routine finishFTUESequence();
    Routine startSurpriseAndDelight();
    Routine animateCoins();

    // The order of this list is the order in which rows are revealed after a purchase, and it also
    // picks each row's sound.
    List<Ref<SubscriptionEventObject>> objects;
    Ref<ButtonHandler> closeBtn;
    List<Ref<ButtonHandler>> buyBtns;
    Ref<MultiLabelWrapperComponent> vipPointLabels;
    Ref<SceneObject> lapseSoonObjects;
    Ref<SceneObject> nonSubscriberObjects;
    Ref<SceneObject> coinDripAnimParent;
    Ref<Animator> fireTransition;
    Ref<SceneObject> thankyouObjects;
    Ref<SceneObject> shroud;
    Ref<ButtonHandler> continueBtn;
    Ref<Animator> surpriseAndDelight;
    Ref<ButtonHandler> surpriseAndDelightCollectButton;
    Ref<SceneObject> surpriseAndDelightThankYou;
    Ref<SceneObject> surpriseAndDelightTitleText;
    Ref<Renderer> surpriseAndDelightRenderer;
    // Set by a successful purchase and read once in close(); it is never set back, so it holds for
    // the life of this dialog.
    bool isFirstTime = false;
    // The price of the package's store item, or 0 while none is known. It is used for tracking
    // only; the buttons show the localized text.
    double boostPrice = 0;

    // The open dialog, or empty when there is none.
    static inline StaticHeld<SubscriptionEventCenterDialog> instance;

protected:
    void update() override;

private:
    void count(const char* phylum, const std::string& klass, const char* family, const char* genus, int64_t value);
    // Drops the fraction, since tracking takes whole numbers: 4.99 is reported as 4.
    int64_t price() const { return static_cast<int64_t>(boostPrice); }
};

} // namespace casino

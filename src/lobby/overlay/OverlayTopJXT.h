#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace platform {
class Anchor;
class Animator;
class ImageButton;
class RichText;
class Sprite;
class TouchArea;
} // namespace platform

namespace casino {

class GameTimer;
class GameTimerRange;
class LabelCycler;
class PathToRichesUI;

/// The top bar with subscriptions, the path to riches, and a buy button that splits in two during a timed sale.
class OverlayTopJXT : public OverlayTop {
public:
    static void describe(Description<OverlayTopJXT>& type);

    void step() override;

    /// The level meter gives up the room that the buttons before it take.
    void adjustForResolution() override;
    void showLobbyButton() override;
    void hideLobbyButton() override;
    void setButtons(bool isEnabled) override;

    void setupSaleNotification() override { initBuyButtons(); }

    void updateSubscriptionUI(int forcedNotifCount);
    void updatePerksUI();

    void onAutoCollectBonus() { startRoutine(flyCoinsToCredits()); }

    void showBuyButtonHighlights(bool shouldShow);
    void onClickSubscriptions();
    void onClickPTRUI();
    void clickBuyCreditsRightSide();

    Ref<PathToRichesUI> pathToRichesUI;

protected:
    void onStart() override;
    void onCreate() override;

private:
    // The first-time pointer after a subscription purchase works the bar's subscription objects.
    friend class SubscriptionManager;

    void setupSubscriptionButton();
    void updateSubscriptionNotif(int forcedNotifCount);
    Routine DoCheckPerksUIPeriodically();
    Routine flyCoinsToCredits();
    void initBuyButtons();
    void initSplitButton();
    static Shared<GameTimerRange> getActivePopcornSaleTimer();
    static Shared<GameTimerRange> getActiveStarterSaleTimer();
    /// The layout of a caption while the button is split.
    static void setLabelToHalfSize(const Ref<RichText>& label);
    static void setLabelToOriginalSize(const Ref<RichText>& label, float width, float x);
    void updateTimerLabels();

    Ref<Anchor> lobbyButtonAnchor;
    Ref<Transform> lobbyButtonBG;
    Ref<ImageButton> specialOfferUIButton;
    Ref<Anchor> creditMeterAnchor;

    Ref<SceneObject> subscriptionObjectsParent;
    Ref<RichText> subscriptionNotifCount;
    /// What the badge's count sits on; shown with it.
    Ref<SceneObject> notifBackgound;
    Ref<SceneObject> subscriptionEnabledState;
    Ref<SceneObject> subscriptionDisabledState;
    Ref<SceneObject> subscriptionEnabledBackground;
    Ref<TouchArea> subscriptionsButton;
    Ref<SceneObject> subscriptionFlyingCoins;
    Ref<SceneObject> subscriptionFTUEParent;
    Ref<Animator> subscriptionButtonRevealAnimation;
    Vec3 originalCoinsLocation;

    Ref<Sprite> buyButtonSprite;
    Ref<RichText> buyButtonLabel;
    Ref<RichText> perkButtonLabel;
    Ref<LabelCycler> buyButtonLabelCycler;
    Ref<SceneObject> normalEffect;
    Ref<SceneObject> cornerSparkle;
    Ref<SceneObject> splitUIElements;
    Ref<ImageButton> leftSplitImageButton;
    Ref<ImageButton> rightBuyImageButton;
    Ref<RichText> rightBuyButtonLabel;
    Ref<RichText> rightBuyButtonTimerLabel;
    float origLabelWidth = 0;
    float origLabelX = 0;
    float origPerkLabelWidth = 0;
    float origPerkLabelX = 0;

    // These are set while the button is split.
    Shared<GameTimer> timerTextUpdateTimer;
    Shared<GameTimerRange> buyButtonTimer;
    std::string timerLocKey;
};

} // namespace casino

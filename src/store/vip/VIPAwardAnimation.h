#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Renderer;
class RichText;
class Texture;
} // namespace platform

namespace casino {

class Dict;
class FacebookFriendInfo;
class LobbyGame;
class VIPLevel;
class VIPNewIcon;

/// The card that awards a VIP level: the new level, what it is worth, the games that it opens, and its animation.
class VIPAwardAnimation : public RuxoCoroutineBehaviour {
public:
    static constexpr const char* AWARD_STATE = "VIP Award";

    static void describe(Description<VIPAwardAnimation>& type);

    /// Sets the card up and plays it; the caller runs the routine on one of its own components.
    Routine init(Shared<VIPLevel> level, bool isFromIntro, bool isFirstTime, GenericDelegate clickFunction);
    void continueClicked();
    void visitVIPClicked();
    void loadGameIcon(Shared<LobbyGame> game, Ref<Renderer> renderer);
    void optionTextureLoaded(Shared<Texture> texture, Shared<Dict> data);

    Ref<Animator> animator;
    Ref<RichText> buttonLabel;
    Ref<SceneObject> cardParent;
    Ref<SceneObject> gameBoxesParent;
    Ref<SceneObject> earlyAccessParent;
    Ref<SceneObject> newGameParent;
    Ref<VIPNewIcon> vipIcon;
    Ref<VIPNewIcon> playerVIPIcon;
    Ref<FacebookFriendInfo> facebookInfo;
    Ref<RichText> welcomeLabel;
    Ref<RichText> transferLabel;
    Ref<RichText> awardedLabel;
    Ref<SceneObject> transferManualActive;
    Ref<SceneObject> awardedManualActive;
    Ref<SceneObject> benefitsManualActive;
    Ref<SceneObject> visitVIPButtonManualActive;
    Ref<Renderer> earlyAccessRenderer;
    Ref<Renderer> newGameRenderer;
    /// Kept for the card's layout; nothing here moves it.
    Ref<SceneObject> benefitsBox;
    Ref<RichText> extraPurchasesLabel;
    Ref<RichText> extraDailyBonusLabel;
    Ref<RichText> extraFromGiftsLabel;
    Ref<RichText> extraSentLabel;
    int gameIconCount = 0;
    GenericDelegate clickFunction;

private:
    void layOutGames(bool hasNewGame, bool hasEarlyAccessGame, bool showVisitButton);
};

} // namespace casino

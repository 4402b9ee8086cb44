#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/StaticHeld.h"

namespace platform {
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class JSON;
class PTRNodeInfo;
class UIMeterWidget;

/// One challenge of the path: what to do, how far the player has come, and its award. A finished challenge takes two
/// presses: the first flies its wedge onto the final wheel, the second collects it.
class PTRChallengeProgressDialog : public DialogBase {
public:
    static void describe(Description<PTRChallengeProgressDialog>& type);

    static constexpr const char* DIALOG_TYPE = "ptr_challenge_progress";
    static constexpr float TRANSITION_TIME = 2.0f;

    static Held<PTRChallengeProgressDialog> instance() { return current; }
    static void showDialog(const Shared<PTRNodeInfo>& node, bool forceDialogStateComplete, bool openedFromUI);

    void init() override;
    void close() override;
    void onClickOk();
    void onClickInfo();
    void onClickClose();
    void closeDialog();
    void updateChallengeProgress(Shared<JSON> pathToRichesJson);

    bool isCurrentChallengeComplete = false;
    bool animationIsPlaying = false;

protected:
    void onDestroy() override;

private:
    Shared<PTRNodeInfo> dialogNode() const;
    void showChallenge(const Shared<PTRNodeInfo>& node);
    void startWedgeFlight(const Shared<PTRNodeInfo>& node);
    void collect(const Shared<PTRNodeInfo>& node);
    static void payAward(const Shared<PTRNodeInfo>& node);
    Routine fadeTransition();
    Routine refreshTimeLeft();

    static inline StaticHeld<PTRChallengeProgressDialog> current;

    std::string challengeCompleteSound = "PTRChallengeComplete";
    std::string currentIncompleteChallengeSFX = "PTRNewChallenge";
    std::string challengesGuide = "PTRChallengesGuide";
    std::string showWedge = "PTRShowWheelLightWedge";

    Ref<SceneObject> challengeAreaGeneric;
    Ref<SceneObject> challengeAreaSpecific;
    Ref<Sprite> challengeSpriteGeneric;
    Ref<Sprite> challengeSpriteSpecificGame;
    Ref<RichText> challengeDescriptionGeneric;
    Ref<RichText> challengeDescriptionSpecific;
    Ref<Renderer> slotGameImage;
    Ref<Sprite> awardSprite;
    Ref<Sprite> rewardWedgeSprite;
    Ref<SceneObject> wedgeParent;
    Ref<SceneObject> wedgeBorder;
    Ref<SceneObject> anchorParent;
    Ref<SceneObject> postAnimationParent;
    Ref<SceneObject> wheelParent;
    Ref<RichText> dialogTitleText;
    Ref<RichText> challengeTypeTitle;
    Ref<RichText> challengeProgressLabel;
    Ref<RichText> challengeCompleteCountText;
    Ref<RichText> rewardDescription;
    Ref<RichText> multiplierText;
    /// The multiplier written on the node's own wedge, in the wheel's form, so it reads where it lands.
    Ref<RichText> wedgeMultiplierText;
    Ref<RichText> timeRemainingText;
    Ref<RichText> rewardDescriptionChallengeComplete;
    Ref<RichText> buttonText;
    List<Ref<RichText>> wheelWedgeLabels;
    Ref<UIMeterWidget> progressMeter;
};

} // namespace casino

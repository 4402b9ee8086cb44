#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class CollectBonusDayBox;
class CollectBonusDialogDefault;
class CollectBonusScoreBox;
class VIPNewIcon;

/// The parts of one layout of the collect-bonus dialog.
class CollectBonusVersion : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CollectBonusVersion>& type);

    /// The super streak's layout takes the place of the dialog's own; otherwise it stays hidden.
    void versionCheck(const Ref<CollectBonusDialogDefault>& dialog, bool isNewVersion);
    void swap(const Ref<CollectBonusDialogDefault>& dialog);
    void prepForOriginal(const Ref<CollectBonusDialogDefault>& dialog);

    Ref<Renderer> backgroundRenderer;
    Ref<Animator> anim;
    Ref<Animator> topBarAnim;
    Ref<Animator> superStreakAnim;
    Ref<Transform> slider;
    Ref<SceneObject> fillObject;
    List<Ref<CollectBonusDayBox>> dayBoxes;
    Ref<CollectBonusScoreBox> levelBox;
    Ref<CollectBonusScoreBox> vipBox;
    Ref<CollectBonusScoreBox> friendBox;
    Ref<CollectBonusScoreBox> streakBox;
    Ref<VIPNewIcon> vipIcon;
    Ref<SceneObject> friendIcon;
    Ref<SceneObject> facebookConnectButton;
    Ref<SceneObject> collectButton;
    Ref<SceneObject> watchToEarnButton;
    /// Stands in the place of the buttons on the first collection, which adds the bonus by itself.
    Ref<SceneObject> firstCollectionNote;
    Ref<SceneObject> sevenDaysPlusFX;
    /// Where a race's multiplied bonus plays, clear of the boxes whose amounts it multiplies.
    Ref<SceneObject> raceAnchor;
    Ref<RichText> connectButtonLabel;
    Ref<RichText> noVIPText;
    Ref<RichText> noFriendsText;
    Ref<RichText> streakMultiplierText;
    Ref<RichText> streakMultiplierTextActive;
    Ref<RichText> streakMultiplierTextGlow;
    Ref<RichText> finalScore;
    Ref<RichText> watchToEarnLabel;
};

} // namespace casino

#pragma once

#include "core/scene/CommonSceneObject.h"
#include "platform/base/EnumNames.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/games/SlotModule.h"
#include "ui/WidgetExt.h"

namespace casino {

/// Wipes from the base game into its bonus: the reels and symbols fade, the bars slide or fade away, a copy of the
/// background without reels slides across and the wings widen. The base game still creates the bonus itself, once the
/// wipe has ended, and the module puts everything back when the bonus is over.
class BonusGameSlideTransitionModule : public SlotModule {
public:
    static void describe(Description<BonusGameSlideTransitionModule>& type);

    enum class SlideForBonusTypeEnum { FREESPINS, PICKEM, BOTH, PORTAL };

    static constexpr const char* FREESPIN_TRANSITION_SOUND_KEY = "bonus_freespin_wipe_transition";
    static constexpr const char* FREESPIN_MUSIC_SOUND_KEY = "freespin";

    bool needsToExecuteOnBonusGameEnded() override { return true; }
    Routine executeOnBonusGameEnded() override;
    bool needsToExecuteOnPreBonusGameCreated() override { return true; }
    Routine executeOnPreBonusGameCreated() override;

    Ref<SceneObject> foregroundReels;
    Ref<SceneObject> reellessBackground;
    SlideForBonusTypeEnum slideForType = SlideForBonusTypeEnum::FREESPINS;
    Ref<ReelGameBackground> backgroundScript;
    Vec3 reellessBkgStartPos;
    Vec3 reellessBkgEndPos;
    bool SHOULD_HIDE_ALL_UI_DURING_TRANSITION = false;
    float TIME_FADE_OUT_SYMBOLS = 0;
    float TRANSITION_SLIDE_TIME = 0;
    float PRE_SLIDE_WAIT = 1.5f;
    bool fadeWings = true;
    bool shouldFadeTopOverlay = false;
    bool shouldFadeSpinPanel = false;
    float WING_EXPAND_TIME = 0;
    ReelGameBackground::WingTypeOverrideEnum wingSizeToTweenTo = ReelGameBackground::WingTypeOverrideEnum::Freespins;
    bool shouldFadeSymbols = false;
    bool shouldSlideSpinPanel = false;
    List<Ref<SceneObject>> ObjectsToDeactivate;
    std::optional<CommonSceneObject::MaterialAlphaMap> backgroundAlphaMap;
    CommonSceneObject::MaterialAlphaMap foregroundAlphaMap;
    /// The kit draws its art as widgets, whose alphas are kept apart from the materials'.
    WidgetExt::AlphaMap backgroundWidgetAlphaMap;
    WidgetExt::AlphaMap foregroundWidgetAlphaMap;
    bool isTransitionComplete = false;

protected:
    Routine startTransition();
    Routine doSlideTransition();
    void slideBackgrounds(float slideAmount);
    void onBackgroundSlideComplete();

private:
    Ref<SceneObject> backgroundRoot() const;
    void setBackgroundAlpha(float alpha, const List<Ref<SceneObject>>& ignored) const;
    void hideSpinPanels() const;
};

ENUM_NAMES(BonusGameSlideTransitionModule::SlideForBonusTypeEnum, FREESPINS, PICKEM, BOTH, PORTAL);

} // namespace casino

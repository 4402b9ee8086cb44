#pragma once

#include "games/gen08/Gen08.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The candy machine's free spins: the base game's three features on taller middle reels, with the free-spin music
/// to come back to.
class Gen08FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Gen08FreeSpins>& type);

    static constexpr const char* BACKGROUND_MUSIC_SOUND_KEY = "freespin";
    static constexpr float BACKGROUND_MUSIC_FADEOUT = 2.0f;

    Gen08FreeSpins();

    Routine prespin() override;
    void reelsStoppedCallback() override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;
    void preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator) override;
    std::string getFeatureAnticipationName() override;
    void startNextReevaluationSpin() override;
    Routine handleReevaluationReelStop() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    Gen08::Animators m1LargeSymbols;
    Gen08::Animators m2LargeSymbols;
    Gen08::Animators m3LargeSymbols;
    Gen08::Animators featureTexts;
    Ref<SceneObject> m3FeatureAnticipation;
    Ref<SceneObject> chocolateRainEffectsParent;
    Gen08::Animators ambientRainAnimators;
    Ref<SceneObject> chocolateWildRevealTemplate;
    Ref<Animator> sugarFrostingRespinStartAnim;
    Ref<SceneObject> lollipopEffectTemplate;
    Ref<SceneObject> normalFrame;
    Ref<SceneObject> cakeFrame;

protected:
    void onDestroy() override;

    Routine reelsStoppedCoroutine();
    void setCakeFrameActive(bool isActive);
    void switchBackToNormalBkgMusic();
};

} // namespace casino

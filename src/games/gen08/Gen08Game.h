#pragma once

#include "slots/games/FreeSpinGame.h"

#include <type_traits>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SlotReel;
class SlotSymbol;

/// What the candy machine's base game and its free spins share: the scene of the side-reel features, and one road
/// through a spin, its respins and their ends for both. `Host` is SlotBaseGame or FreeSpinGame; where the two differ
/// (the base game's bonus start and the music that each comes back to), the machine's class says so in a hook.
template <class Host>
class Gen08Game : public Host {
public:
    using Animators = List<Ref<Animator>>;

    static constexpr bool IS_FREE_SPINS = std::is_base_of_v<FreeSpinGame, Host>;

    Gen08Game();

    Routine prespin() override;
    void reelsStoppedCallback() override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;
    void preReleaseStickySymbolAnimator(const Ref<SymbolAnimator>& animator) override;
    std::string getFeatureAnticipationName() override;
    void startNextReevaluationSpin() override;
    Routine handleReevaluationReelStop() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    /// The scene references of the features, which the base game and the free spins both declare.
    template <class Game>
    static void describeFeatureScene(Description<Game>& type)
    {
        type.field("m1LargeSymbols", &Game::m1LargeSymbols)
            .field("m2LargeSymbols", &Game::m2LargeSymbols)
            .field("m3LargeSymbols", &Game::m3LargeSymbols)
            .field("featureTexts", &Game::featureTexts)
            .field("m3FeatureAnticipation", &Game::m3FeatureAnticipation)
            .field("chocolateRainEffectsParent", &Game::chocolateRainEffectsParent)
            .field("ambientRainAnimators", &Game::ambientRainAnimators)
            .field("chocolateWildRevealTemplate", &Game::chocolateWildRevealTemplate)
            .field("sugarFrostingRespinStartAnim", &Game::sugarFrostingRespinStartAnim)
            .field("lollipopEffectTemplate", &Game::lollipopEffectTemplate)
            .field("normalFrame", &Game::normalFrame)
            .field("cakeFrame", &Game::cakeFrame);
    }

    Animators m1LargeSymbols;
    Animators m2LargeSymbols;
    Animators m3LargeSymbols;
    Animators featureTexts;
    Ref<SceneObject> m3FeatureAnticipation;
    Ref<SceneObject> chocolateRainEffectsParent;
    Animators ambientRainAnimators;
    Ref<SceneObject> chocolateWildRevealTemplate;
    Ref<Animator> sugarFrostingRespinStartAnim;
    Ref<SceneObject> lollipopEffectTemplate;
    Ref<SceneObject> normalFrame;
    Ref<SceneObject> cakeFrame;

protected:
    /// In the base game, a spin that wins the free spins plays its bonus effects and then this transition before the
    /// reels' feature; the free spins play none.
    virtual Routine doFreeSpinsTransition() { return {}; }
    /// The music that the game comes back to after a respin feature.
    virtual void switchBackToNormalBkgMusic() = 0;

    Routine reelsStoppedCoroutine();
    void setCakeFrameActive(bool isActive);
};

} // namespace casino

#pragma once

#include "slots/games/FreeSpinGame.h"

#include <type_traits>

namespace platform {
class Animator;
class ClipPlayer;
} // namespace platform

namespace casino {

class SlotReel;
class SlotSymbol;

/// What the film machine's base game and its free spins share: the scene of its three full-reel features, and one
/// road through a spin and its respins for both. `Host` is SlotBaseGame or FreeSpinGame; the staging itself is the
/// class-wide operations of Osa01, which take the calling game and its scene references.
template <class Host>
class Osa01Game : public Host {
public:
    using Animators = List<Ref<Animator>>;

    static constexpr bool IS_FREE_SPINS = std::is_base_of_v<FreeSpinGame, Host>;

    Routine prespin() override;
    void reelsStoppedCallback() override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickSymbolName, int row) override;
    std::string getFeatureAnticipationName() override;
    void startNextReevaluationSpin() override;
    Routine handleReevaluationReelStop() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    /// The scene references of the features, which the base game and the free spins both declare.
    template <class Game>
    static void describeFeatureScene(Description<Game>& type)
    {
        type.field("rubySlipperAnticipation", &Game::rubySlipperAnticipation)
            .field("glindaLargeSymbols", &Game::glindaLargeSymbols)
            .field("ruraruWitchLargeSymbols", &Game::ruraruWitchLargeSymbols)
            .field("dorothyLargeSymbols", &Game::dorothyLargeSymbols)
            .field("monkey", &Game::monkey)
            .field("monkeyHeldSymbol", &Game::monkeyHeldSymbol)
            .field("glindaFeatureTextObj", &Game::glindaFeatureTextObj)
            .field("ruraruWitchFeatureTextObj", &Game::ruraruWitchFeatureTextObj)
            .field("dorothyFeatureTextObj", &Game::dorothyFeatureTextObj)
            .field("featureTextAnimation", &Game::featureTextAnimation);
    }

    Ref<SceneObject> rubySlipperAnticipation;
    Animators glindaLargeSymbols;
    Animators ruraruWitchLargeSymbols;
    Animators dorothyLargeSymbols;
    Ref<SceneObject> monkey;
    Ref<SceneObject> monkeyHeldSymbol;
    Ref<SceneObject> glindaFeatureTextObj;
    Ref<SceneObject> ruraruWitchFeatureTextObj;
    Ref<SceneObject> dorothyFeatureTextObj;
    Ref<ClipPlayer> featureTextAnimation;

protected:
    /// The base game's spin that wins the free spins plays its bonus effects and slides into them first; the free
    /// spins have no such step. Says whether it slid.
    virtual Routine doBonusEntry() { return {}; }
    /// Puts the scenery back once the free spins are under way.
    virtual Routine restoreAfterBonusEntry() { return {}; }
    virtual void switchBackToNormalBkgMusic() = 0;

    Routine reelsStoppedCoroutine();
    /// Whether this spin slid into a bonus, for the restore at its end.
    bool madeBonusEntry = false;
};

} // namespace casino

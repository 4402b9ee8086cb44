#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"

namespace casino {

class SceneObjectPayBoxScript;

/// A base game whose spins name a feature symbol beside the reels. The pay box module presents it; this game times
/// it: the symbol shows as the first reel stops, a bonus symbol brings its fanfare and holds the stop until it has
/// played, a four-symbol line beside a multiplier wild skips the pre-win, and the symbol goes idle once the bonus game
/// has loaded. Several machines share it; only the longer fanfare depends on the game.
class Morwissa01 : public SlotBaseGame {
public:
    static void describe(Description<Morwissa01>& type);

    static constexpr const char* BONUS_INIT_SOUND_KEY = "bonus_symbol_fanfare1";
    static constexpr const char* BONUS_SYMBOL_ANIMATE_SOUND_KEY = "bonus_symbol_animate";

    Routine prespin() override;
    void reelsStoppedCallback() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    /// Works out the spin's feature from its reevaluations and starts its animation.
    void showFeatureSymbol();

    Ref<MultiplierPayBoxDisplayModule> multiplierPayBoxModule;
    Ref<SceneObjectPayBoxScript> featureSymbolPayBox;
    Ref<SceneObject> featureSymbolPayboxSizer;
    /// The last feature symbol found; an earlier spin's until a spin names a known one.
    std::string featureName;
    MultiplierPayBoxDisplayModule::Feature currentFeature = MultiplierPayBoxDisplayModule::Feature::None;
    float BONUS_FANFARE_DELAY = 5.0f;

protected:
    void onCreate() override;
    Routine reelsStoppedCoroutine();
};

} // namespace casino

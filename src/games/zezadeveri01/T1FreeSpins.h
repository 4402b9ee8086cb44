#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The film machine's free spins: before the reels stop, the hero zaps each reel that the server turns wild, a border
/// flashes over it and a tall wild drops onto it, one reel after another.
class T1FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<T1FreeSpins>& type);

    void initFreespins() override;
    void startNextFreespin() override;

    /// The sequence for each wild reel in turn; the outcome goes to the engine after the last.
    Routine mutateReels();
    Routine mutateReelSequence(Ref<SceneObject> zapborder, Ref<SceneObject> banner, int index);

    static constexpr int REEL_COUNT = 5;
    static constexpr const char* ZAP_SOUND = "EndoExpandingWild";
    static constexpr float BORDER_WAIT = 0.5f;
    static constexpr float BANNER_WAIT = 0.5f;

    List<Ref<SceneObject>> expandedWildSymbols;
    List<Ref<SceneObject>> freespinsZapBorderTemplates;
    List<float> handZapWaitTimes;
    Ref<SceneObject> zezadeveriCharacter;
    bool spinsComplete = false;

private:
    void hideReelEffects();
};

} // namespace casino

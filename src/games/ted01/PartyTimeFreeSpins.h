#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The free spins inside the teddy machine's party bonus: they go on from the win of the bonus's pick, and the first
/// and the fifth reel are wild on every spin.
class PartyTimeFreeSpins : public FreeSpinGame {
public:
    static constexpr const char* MUSIC = "KaraokeLoopIdle";
    static constexpr const char* WILD_MOVES_SOUND = "WildSymbolMoves1";
    static constexpr const char* WILD_STOPS_SOUND = "WildSymbolStopsClick";
    static constexpr float WILD_STOPS_DELAY = 1;

    static void describe(Description<PartyTimeFreeSpins>& type);

    void initFreespins() override;
    void startNextFreespin() override;
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;

    /// The free spins started since the game began.
    int moveCounter = 0;
    Ref<SceneObject> leftWildSymbol;
    Ref<SceneObject> rightWildSymbol;

private:
    /// The engine forgets its wild reels as the reels start, after the spin has set them, so they are laid again
    /// when its outcome comes.
    void setWildReels();
};

} // namespace casino

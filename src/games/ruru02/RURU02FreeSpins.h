#pragma once

#include "games/ruru02/Ruru02.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The diamond machine's free spins: each spin's own wilds, flown in by the base game's diamonds.
class RURU02FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<RURU02FreeSpins>& type);

    void initFreespins() override;
    void reelsStoppedCallback() override;

    Ruru02::DiamondInfo diamondInfo;
    Ref<SceneObject> revealTemplate;

protected:
    void onCreate() override;
};

} // namespace casino

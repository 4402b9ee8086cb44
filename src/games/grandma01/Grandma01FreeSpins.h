#pragma once

#include "games/grandma01/Grandma01.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The holiday machine's free spins: each spin's own wilds, flown in by the base game's sleighs.
class Grandma01FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Grandma01FreeSpins>& type);

    using SleighInfo = Grandma01::SleighInfo;

    void initFreespins() override;
    void reelsStoppedCallback() override;

    SleighInfo sleighInfo;
    Ref<SceneObject> mutationReveal;

protected:
    void onCreate() override;

private:
    Grandma01::Sleighs sleighs;
};

} // namespace casino

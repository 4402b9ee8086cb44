#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/forced/MajorForcedKeys.h"

namespace casino {

/// The temple base game. Its own part is a developer key for each of the tigress's four free spins.
class Gen11 : public SlotBaseGame, public MajorForcedKeys {
public:
    static void describe(Description<Gen11>& type);

    void touchKey(KeyCode keyCode) override;

protected:
    void onCreate() override;
};

} // namespace casino

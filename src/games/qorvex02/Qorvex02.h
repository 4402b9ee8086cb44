#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/forced/MajorForcedKeys.h"

namespace casino {

/// The card-pick base game. Its own part is a developer key for each of the four free spins.
class Qorvex02 : public SlotBaseGame, public MajorForcedKeys {
public:
    static void describe(Description<Qorvex02>& type);

    void touchKey(KeyCode keyCode) override;

protected:
    void onCreate() override;
};

} // namespace casino

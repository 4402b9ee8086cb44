#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/forced/BonusSymbolForcedKeys.h"

namespace casino {

/// The second shark machine's base game. Its features are its modules; its own part is four developer keys.
class Shark03 : public SlotBaseGame, public BonusSymbolForcedKeys {
public:
    static void describe(Description<Shark03>& type);

    void touchKey(KeyCode keyCode) override;

protected:
    void onCreate() override;
};

} // namespace casino

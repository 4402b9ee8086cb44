#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The ice machine's free spins: the bear's reveals and each spin's own snowballs, thrown by the base game's routines
/// with its pool of snowballs.
class Lls07FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Lls07FreeSpins>& type);

    void initFreespins() override;
    void reelsStoppedCallback() override;

    Ref<SceneObject> twSnowballSymbolTemplate;

protected:
    void onDestroy() override;

private:
    Routine reelsStoppedCoroutine();
};

} // namespace casino

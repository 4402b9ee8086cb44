/*
 * Declares a game unlocked dialog that animates its locks in two private routines; the burst
 * transforms are used in pairs, and a pair may be unset.
 */
#pragma once

#include "features/unlocks/GameUnlockedDialog.h"

namespace casino {

class GameUnlockedDialogMVL : public GameUnlockedDialog {
public:
    static void describe(Description<GameUnlockedDialogMVL>& type);

protected:
    void update() override;
    Routine animateDialog() override;

private:
    Routine openLock();
    Routine dropNextLock();

    Ref<SceneObject> lockTop;
    Ref<Transform> starburst1;
    Ref<Transform> starburst2;
    Ref<Transform> lockBurst1;
    Ref<Transform> lockBurst2;
};

} // namespace casino

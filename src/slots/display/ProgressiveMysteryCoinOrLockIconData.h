#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The coin on a bet that can be chosen, or the lock on one that cannot yet.
class ProgressiveMysteryCoinOrLockIconData : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ProgressiveMysteryCoinOrLockIconData>& type);

    void showCoinIcon();
    void showLockIcon(int unlockLevel);

    Ref<SceneObject> coinIcon;
    Ref<SceneObject> lockIcon;
    Ref<RichText> unlockLevelText;
};

} // namespace casino

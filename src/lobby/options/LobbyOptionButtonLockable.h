#pragma once

#include "lobby/options/LobbyOptionButtonActive.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LobbyOption;

/// A machine's tile with a lock and the level that opens it.
class LobbyOptionButtonLockable : public LobbyOptionButtonActive {
public:
    static void describe(Description<LobbyOptionButtonLockable>& type);

    void setupLTL(Shared<LobbyOption> forOption) override;
    void refresh() override;
    void setFeatureUnlockLevel();
    void setUnlockLevel(int level);

    Ref<SceneObject> unlockLockParent;
    Ref<RichText> unlockLevelSdfText;
    std::string unlockLevelLocalization;

protected:
    bool isLocked() const;
};

} // namespace casino

#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/SlotBaseGame.h"

#include <optional>

namespace platform {
class ClipPlayer;
} // namespace platform

namespace casino {

/// The space duel's base game. It plays the reels unchanged; beside them the hero idles through three clips in turn,
/// one every few seconds.
class Com03 : public SlotBaseGame {
public:
    static void describe(Description<Com03>& type);

    static constexpr float MIN_TIME_ANIM = 2.0f;
    static constexpr float MAX_TIME_ANIM = 5.0f;
    static constexpr const char* FLASH_IDLE_ANIM_PREFIX = "com03_Flash_idle_Animation";

    Routine animCallback();
    /// How long a figure's default clip lasts, which the duel's waits go by whichever clip plays; 0 without one.
    static float defaultClipLength(const Ref<ClipPlayer>& clips);

    int animCount = 1;
    bool canDoAnim = true;
    Ref<ClipPlayer> zorevUdorerAnim;

protected:
    void onCreate() override;
    void update() override;

private:
    std::optional<CoroutineRepeater> flashAnimController;
};

} // namespace casino

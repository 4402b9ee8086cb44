#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Animator;
class Sprite;
} // namespace platform

namespace casino {

class SlotEngine;
class SlotOutcome;

/// The crypt machine's free spins, which also run the lion machine's. Every reel starts on the tall M1; before each
/// spin the run of reels that the spin links is shown as one wide M1 under a frame of its width, after a flash.
class gravenna01FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<gravenna01FreeSpins>& type);

    static constexpr const char* LINKED_REEL_REVEAL_AUDIO_KEY = "linked_reel_reveal";
    static constexpr const char* TALL_SYMBOL = "M1-4A";
    static constexpr const char* LINKED_SYMBOL_FORMAT = "M1-4A-{0}A";
    static constexpr const char* FLASH_STATE = "osa04 free spins Symbol Transform";
    static constexpr const char* FLASH_STILL_STATE = "osa04 free spins Symbol Transform still";
    static constexpr const char* FLASH_SOUND = "SparklyFlipBellTreeOSA04";
    static constexpr float FLASH_TIME = 0.5f;

    void initFreespins() override;
    void gameEnded() override;
    void startNextFreespin() override;
    Routine fitViewport() override;

    Routine doFreeSpinsIntro();
    Routine prepareNextSpin();
    Routine animationFlash(int frameLeftReel, int frameSize);
    Routine flash();

    /// The run of reels that an outcome links: its leftmost reel, counted from 1, and how many it links. A spin that
    /// links fewer than two has no run to show.
    struct LinkedRun {
        int leftReel = 0;
        int count = 0;
        bool isShown() const { return count >= 2; }
    };
    static LinkedRun linkedRunOf(const Shared<SlotOutcome>& outcome);
    /// Hides the frame shown before and shows the one of the run's width over its leftmost reel; none when the scene
    /// has no frame of that width.
    static Ref<SceneObject> placeFrame(const List<Ref<SceneObject>>& frames, const List<Ref<Transform>>& widgetReels,
        const Ref<SceneObject>& shown, LinkedRun run);
    /// The top cell of a reel, as the engine lists them, changed without a show.
    static void setFirstSymbol(const Shared<SlotEngine>& engine, int reelIndex, const std::string& name);

    Ref<Transform> widgetElements;
    Ref<Sprite> flashFullscreen;
    Ref<Animator> animatedFlashFullscreen;
    List<Ref<SceneObject>> frames;
    List<Ref<Transform>> widgetReels;
    Ref<SceneObject> _currentFrame;
    bool _isFirstSpin = true;
    std::string flashSound;
    float postRevealDelay = 1.0f;
    float linkedReelRevealAudioDelay = 0.5f;
};

} // namespace casino

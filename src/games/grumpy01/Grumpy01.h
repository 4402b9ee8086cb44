#pragma once

#include "slots/games/variants/StickyRespinBaseGame.h"

#include <array>

namespace casino {

/// The base game of the cat machine, whose two middle reels, filled by one large symbol, lock it for a few respins.
/// Its sounds are the game's mapped keys and its timings come from its template; the big lock sounds once a feature,
/// with the banner or as a chosen reel lands, and each cell's small lock once, with its sheen or as it lands.
class Grumpy01 : public StickyRespinBaseGame {
public:
    static void describe(Description<Grumpy01>& type);

    static constexpr int LOCK_MAP_SIZE = 6;
    /// Per reel, from the first, and per row, from the bottom: whether the cell's lock has been heard.
    using LockMap = std::array<std::array<bool, LOCK_MAP_SIZE>, LOCK_MAP_SIZE>;

    void slotStartedEventCallback(Shared<JSON> data) override;
    Routine prespin() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    Routine handleStickySymbols(StickySymbolMap stickySymbols) override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;

    /// Saves the music to return to, and plays the big lock.
    void playBigSymbolLockAudio();

    const LockMap& lockMap() const { return stickySymbolMap; }
    bool hasFeatureAudioTriggered() const { return featureAudioIsTriggered; }
    const std::string& musicToReturnTo() const { return backgroundMusicRestoreKey; }

    /// The reel, from 1, whose stop plays the big lock; -1 leaves it to the banner.
    int BIG_RESPIN_LOCK_AUDIO_CHECK_REELID = -1;
    bool PLAY_SMALL_SYMBOL_LOCK_ON_LANDING = false;

protected:
    void playIntroVoice(float delay) override;
    void showFeatureText(const Ref<Label>& label) override;
    void playStartSound() override;
    void playBannerLockSound() override;
    bool sheenPlaysLockSound() const override { return !PLAY_SMALL_SYMBOL_LOCK_ON_LANDING; }
    void onRespinsEnded() override;

private:
    bool isFeatureReel(const Shared<SlotReel>& reel) const;
    void soundLocksAsTheyLand(const Shared<SlotReel>& stoppedReel);
    void markHeard(int reelID, int row);

    bool hadStickyOnLastReevalSpin = false;
    LockMap stickySymbolMap{};
    bool featureAudioIsTriggered = false;
    std::string backgroundMusicRestoreKey;
};

} // namespace casino

#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The light show of a machine drawn as a cabinet: its normal, anticipation and all-majors lighting, a spark effect
/// over each reel while it spins, a lit look on the symbols of every reel at rest, and a flash of each reel's middle
/// symbol when the wins show. It works only at the reel game's hooks, not every frame.
class RNX39CabinetLightingModule : public SlotModule {
public:
    static void describe(Description<RNX39CabinetLightingModule>& type);

    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override { return true; }
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override { return true; }
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToPlayReelAnticipationEffectFromModule(const Shared<SlotReel>& stoppedReel) override;
    void playReelAnticipationEffectFromModule(
        const Shared<SlotReel>& stoppedReel, const LayeredAnticipationTriggers& anticipationTriggers) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPaylines() override { return true; }
    void executeOnPaylinesCallback(bool winsShown, const Shared<RuxoCoroutine>& rollupCoroutine) override;

    static inline const std::string LIT_STATE = "Lit";
    static inline const std::string COLORED_FLASH_STATE = "Colored_Cycle";
    static inline const std::string BASIC_FLASH_STATE = "Basic_Flash";
    static inline const std::string ALL_REELS_SYMBOL = "M1";

protected:
    void buildReelsArray();
    void lightReelSymbols(const Shared<SlotReel>& reel);
    static bool isReelSpinning(const Shared<SlotReel>& reel);
    void playSparks();
    void stopSparks();
    void stopSparks(int reelID);
    void toggleSparks(bool isInAnticipation);
    bool allM1();
    void lightMachine(bool isInAnticipation, bool allM1);
    void updateMachine();
    void flashReelSymbols(const Shared<SlotReel>& reel);
    /// The cabinet's lights read the third reel and each reel's second row, which a smaller machine lacks.
    bool hasRoomForTheLights() const;

    Ref<SceneObject> defaultLighting;
    Ref<SceneObject> coloredLighting;
    Ref<SceneObject> anticipationLighting;
    float anticipationLightingDelay = 0;
    List<Ref<Animator>> sparksAnimators;
    List<Shared<SlotReel>> allReels;
    float elapsedAnticipation = 0;
    bool isAnticipating = false;
    bool hasAllM1s = false;
    bool symbolsFlashing = false;
};

} // namespace casino

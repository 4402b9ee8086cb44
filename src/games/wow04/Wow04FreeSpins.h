#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Particles;
}

namespace casino {

/// The free spins of the double wheel machine, under a row of progressive jackpot panels. A spin that lands more
/// progressive symbols than the threshold wins a tier: confetti falls, and the tier's panel flies to the middle at
/// twice its size with a firework on each side, to go back when the next spin starts.
class Wow04FreeSpins : public FreeSpinGame {
public:
    static constexpr float MOVE_TIME = 2;
    static constexpr float RETURN_TIME = 0.75f;
    // The free spins draw their panels with the slot foreground, so the effects on them go there too.
    static constexpr int EFFECT_LAYER = 26;
    static constexpr const char* PAY_TABLE = "wow_fs_paytable";
    static constexpr int FIRST_JACKPOT_SCATTER_WIN = 25;

    static void describe(Description<Wow04FreeSpins>& type);

    void startGame() override;
    void reelsStoppedCallback() override;
    void startNextFreespin() override;

    void updateProgressiveAmounts();
    bool initConfettiAnimations();
    void playConfettiAnimation();
    bool initFireworkAnimations();
    void attachAnimations(int index);
    void hideFireworkAnimations();
    void finishedMoving();
    void updateParticleScale(int index);
    void updateParticleScale(float scale);
    Routine playReelsStopped();
    Routine moveProgressiveToCenter(int index);
    Routine resetProgressivePosition(int index);

    /// Whether the spin that has just stopped won a tier, and which, counted from 0.
    bool hasWonJackpot() const;
    int jackpotTier() const;
    /// What a panel shows without pools: that scatter win of the free spins' pay table, at the bet.
    static int64_t payTableJackpot(int index, int64_t multiplier, int64_t baseWagerMultiplier);

    List<Ref<SceneObject>> progressiveTexts;
    List<Ref<SceneObject>> progressiveParents;
    Ref<SceneObject> confettiParent;
    Ref<SceneObject> fireworkVFX;
    Ref<SceneObject> confettiVFX;

    Vec3 amountToMoveBy;
    Ref<SceneObject> _confettiVFX;
    Ref<SceneObject> _leftFireworkVFX;
    Ref<SceneObject> _rightFireworkVFX;
    List<Ref<Particles>> _leftParticleSystems;
    List<Ref<Particles>> _rightParticleSystems;
    List<float> _leftFireworkParticleStartSizes;
    List<float> _rightFireworkParticleStartSizes;
    List<float> _leftFireworkParticleStartSpeeds;
    List<float> _rightFireworkParticleStartSpeeds;
    Vec3 originalProgressiveSize = Vec3::one();
    bool progressiveMoving = false;
    bool quickRemoval = false;
    int currentIndex = 0;

private:
    bool isOutOfBounds(int index, const char* message) const;
    /// A copy of the firework, its particles started small and their sizes and speeds noted.
    Ref<SceneObject> makeFirework(Vec3 scale, List<Ref<Particles>>& systems, List<float>& sizes, List<float>& speeds);
    void placeFirework(const Ref<SceneObject>& firework, int index, Vec3 position);
};

} // namespace casino

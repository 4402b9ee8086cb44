#pragma once

#include "slots/games/variants/OverlayWildFreeSpins.h"

namespace platform {
class Animator;
}

namespace casino {

/// The free spins of the three gods. One class serves them all: the scene's objects decide which god turns the
/// server's cells wild. Zeus strikes them with lightning, Poseidon's trident throws a splash onto each, reel by reel,
/// and Medusa's eyes glow as each cell turns.
class wow05FreeSpins : public OverlayWildFreeSpins {
public:
    static void describe(Description<wow05FreeSpins>& type);

    void initFreespins() override;
    void beginFreeSpinMusic() override;
    void gameEnded() override;

    enum class Variant { Zeus, Poseidon, Medusa };
    Variant variant() const;

    Routine beginMedusaSequence();
    Routine doZeusThunder();
    Routine beginTridentAnimation();
    Routine doMedusaEyeOverlay(Ref<SceneObject> reelRoot, int row, int key);
    Routine doSingleZeusAnim(Ref<SceneObject> reelRoot, int row, int key);
    Routine doSingleSplatWild(Ref<SceneObject> reelRoot, int row, int key);
    Routine playAndDestroyTridentDrop();
    Routine playAndDestroyPoseidonSplat(Ref<SceneObject> splat);
    void destroySplatWild(const Ref<SceneObject>& splat, int row, int key);
    /// A copy of the cell effect on `reelRoot`, on the overlay layer; placed on its cell by the caller.
    Ref<SceneObject> setupSecondaryAnimation(const Ref<SceneObject>& reelRoot);

    Ref<SceneObject> lightningAnimation;
    Ref<Animator> lightningAnimator;
    Ref<SceneObject> lightningBallEffect;
    List<Ref<SceneObject>> objectsToShake;
    Ref<SceneObject> tridentAnimation;
    Ref<Animator> tridentAnimator;
    Ref<Transform> bottomOfTrident;
    Ref<SceneObject> secondaryAnimation;
    Ref<Animator> medusaEyes;

    /// The snake-eyes sound has played this spin.
    bool hasSoundPlayedOnce = false;

    static constexpr float ZEUS_WAIT_TIME = 0.5f;
    static constexpr float TRIDENT_TIME = 1.5f;
    static constexpr float ROCK_TIME = 0.7f;
    static constexpr float ZEUS_SYMBOL_WAIT_TIME = 1.3f;
    static constexpr float MEDUSA_SYMBOL_WAIT_TIME = 1.5f;
    static constexpr float TRIDENT_WAIT_TIME = 0.7f;
    static constexpr float MEDUSA_WAIT_TIME = 0.5f;
    static constexpr float ROW_BUFFER_TIME = 0.2f;
    static constexpr float X_SHAKE_MOVEMENT = 0.4f;
    static constexpr float Y_SHAKE_MOVEMENT = 0.4f;
    static constexpr float MEDUSA_START_DELAY = 1.0f;
    static constexpr float MUSIC_FADEOUT = 2.0f;

    static constexpr const char* ZEUS_MUSIC = "FreespinGGodsAlexandria";
    // The keys of the other two gods are the other way round from their names: the trident plays "Medusa".
    static constexpr const char* POSEIDON_MUSIC = "FreespinGGodsMedusa";
    static constexpr const char* MEDUSA_MUSIC = "FreespinGGodsPoseidon";
    static constexpr const char* ZEUS_INIT_SOUND = "WildZeusInitThunder";
    static constexpr const char* ZEUS_THUNDER_SOUND = "WildZeusThunder";
    static constexpr const char* TRIDENT_SOUND = "WildPoseidonTrident";
    static constexpr const char* POSEIDON_SOUND = "WildPoseidon";
    static constexpr const char* SNAKE_EYES_SOUND = "WildMedusaSnakeEyes";
    static constexpr const char* MEDUSA_SOUND = "WildMedusa";
    static constexpr const char* SUMMARY_VO = "FreespinSummaryVOGGods";
    static constexpr const char* LIGHTNING_STATE = "wow05_lightningStrike";
    static constexpr const char* TRIDENT_STATE = "wow05_tridentDrop";
    static constexpr const char* EYES_STATE = "shine";

protected:
    void beginStaging() override;
    Routine preReelsStopSpinning() override;

private:
    /// A copy of the cell effect placed on a cell, the template's own offset added.
    Ref<SceneObject> placeOnCell(const Ref<SceneObject>& reelRoot, int row);
};

} // namespace casino

#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/variants/SpinPickFreeSpins.h"

#include <optional>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class SlotSymbol;

/// The band machine's free spins. They run uncounted until a spin brings the pick of instruments, whose picked one
/// tells the spins that are left; after it, each spin sends a trail of notes from the wild banner to every cell that
/// the server names, and the symbol there turns into that name's remixed form.
class Larkmoor01FreeSpins : public SpinPickFreeSpins {
public:
    static constexpr const char* PICK_INSTRUMENT_VO_SOUND = "PickAnInstrumentVOLarkmoor";
    static constexpr const char* PICK_BG_SOUND = "TWMiniPickBgLarkmoor";
    static constexpr const char* FREESPIN_BG_SOUND = "FreespinLarkmoor";
    static constexpr const char* SHOW_PICK_SOUND = "TWShowPicksLarkmoor";
    static constexpr const char* PICK_SYMBOL_SOUND = "TWPickSymbolLarkmoor";
    static constexpr const char* NUM_SPINS_LANDS = "TWRemainingSpinsLandsLarkmoor";
    static constexpr const char* NUM_SPINS_VO_PREFIX = "FreespinRemaining";
    static constexpr const char* WILD_BANNER_EXPANDS_SOUND = "TWSymbolExpandsLarkmoor";
    static constexpr const char* TW_FLIES_OUT_SOUND = "TWWildFliesOut";
    static constexpr const char* TW_LANDS_SOUND = "TWTurnWildLarkmoor";
    static constexpr const char* GUITAR_REVEAL_ANIM = "Larkmoor01_FS_PickingObject_Reveal";
    static constexpr const char* GUITAR_PICKME_ANIM = "Larkmoor01_FS_PickingObject_PickMe";
    static constexpr const char* PICK_BANNER_OUT_ANIM = "Larkmoor01_FS_PICK AN INSTRUMENT Banner Animation_Out";
    static constexpr const char* SPINS_BANNER_OUT_ANIM = "Larkmoor01_FS_Free Spins Banner Animation_outro";
    static constexpr const char* SPINS_BANNER_IN_ANIM = "Larkmoor01_FS_Free Spins Banner Animation_intro";
    static constexpr const char* WILD_BANNER_FADE_ANIM = "FS_WD_Fade";
    static constexpr const char* FREE_SPINS = "free_spins";
    static constexpr const char* MUTATE_SUFFIX = "_Mutate";
    static constexpr float MIN_TIME_PICKME = 0.5f;
    static constexpr float MAX_TIME_PICKME = 3.0f;
    static constexpr float END_GAME_WAIT = 1.0f;
    static constexpr float PICKME_ANIM_WAIT = 1.0f;
    static constexpr float SPINS_BANNER_OUT_WAIT = 0.5f;
    static constexpr float PICK_INSTRUMENT_VO_WAIT = 0.5f;
    static constexpr float GUITAR_INTRO_ANIM_WAIT = 2.0f;
    static constexpr float FIREWORKS_LIFE_TIME = 0.2f;
    static constexpr float TIME_BETWEEN_SYMBOL_MUTATES = 0.5f;
    static constexpr float POST_ALL_SYMBOLS_MUTATE_WAIT = 1.6f;
    static constexpr float MUTATE_SYMBOL_TRAIL_WAIT = 1.5f;
    static constexpr float TRAIL_TRAVEL_WAIT = 0.8f;

    static void describe(Description<Larkmoor01FreeSpins>& type);

    void gameEnded() override;
    Routine startPickem() override;
    Routine revealPickem(int index) override;
    void setRevealText(int index, int64_t value, const std::string& text) override;
    Routine revealOtherPickem(int index, int64_t value) override;
    void cleanUpPickem() override;
    Routine handleTWSymbols() override;

    Routine pickMeCallback();
    Routine mutateASymbol(Shared<SlotSymbol> symbol, std::string newName);
    Routine fadeBannerThenEndGame();
    void setOtherPickText(int index, int64_t value, const std::string& text);

    Ref<Animator> wildBanner;
    Ref<Animator> freeSpinsBanner;
    Ref<Animator> pickGuitarBanner;
    List<Ref<Animator>> guitars;
    List<Ref<Label>> extraLabels;
    Ref<SceneObject> guitarHolder;
    Ref<SceneObject> spotLights;
    Ref<SceneObject> notesParticleTemplate;
    Ref<SceneObject> fireworksExplosion;
    bool shouldAnimate = false;
    std::optional<CoroutineRepeater> pickMeController;

protected:
    void update() override;

private:
    /// The labels of a pick object in a list of three a pick, if the template gives them.
    static List<Ref<Label>> labelsOf(const List<Ref<Label>>& labels, int index, int count);

    /// Set once the player has picked: a nudge still playing then must not start the nudges again.
    bool hasPicked = false;
};

} // namespace casino

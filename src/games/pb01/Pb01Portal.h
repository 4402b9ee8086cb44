#pragma once

#include "bonus/ChallengeGame.h"
#include "slots/games/AutospinIdle.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SlotOutcome;

/// The marsh's books: the one picked opens on the bonus that the spin has won, the others and their texts grey on
/// the other, and the bonus starts.
class Pb01Portal : public ChallengeGame {
public:
    static void describe(Description<Pb01Portal>& type);

    static constexpr const char* REVEAL_PICKING_ANIM_NAME = "reveal_picking";
    static constexpr const char* REVEAL_FREESPINS_ANIM_NAME = "reveal_freespins";
    static constexpr const char* REVEAL_GRAY_PICKING_ANIM_NAME = "reveal_pickingGray";
    static constexpr const char* REVEAL_GRAY_FREESPINS_ANIM_NAME = "reveal_freespinsGray";
    static constexpr float REVEAL_ANIM_LENGTH = 1.5f;
    static constexpr float WAIT_BEFORE_ENDING_PORTAL = 1;
    static constexpr const char* BONUS_PORTAL_BG_MUSIC_KEY = "bonus_portal_bg";
    static constexpr const char* PORTAL_VO_SOUND = "FSIsThisAKissingBook";
    static constexpr const char* PORTAL_BOOK_REVEAL_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* PORTAL_BOOK_REVEAL_OTHERS_SOUND_KEY = "bonus_portal_reveal_others";
    static constexpr const char* CHALLENGE_OUTCOME_NAME = "pb01";
    static constexpr const char* FORCED_CHALLENGE_OUTCOME_NAME = "pb01_force_buttercup";
    static constexpr const char* FREESPIN_OUTCOME_NAME = "pb01_freespin";

    void init() override;

    /// The books' click.
    void bookSelected(Ref<SceneObject> obj);

    /// From the end of its set-up until its one pick.
    bool isTakingPicks() const { return isInputEnabled && _didInit; }
    /// Until its one pick, its set-up included.
    bool isBeforeItsPick() const { return isInputEnabled; }

protected:
    /// Under autospins a book is picked for the player once the portal has taken picks for an autospin's idle time:
    /// the pick only shows the bonus that the spin has won.
    void update() override;
    Routine bookSelectedCoroutine(Ref<SceneObject> obj);
    void beginBonus();

    List<Ref<Animator>> bookAnimators;
    List<Ref<Animator>> textAnimators;
    bool isInputEnabled = true;
    Shared<SlotOutcome> bonusOutcome;
    AutospinIdle pickIdle;
};

} // namespace casino

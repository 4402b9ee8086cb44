#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class Qorvex02FreeSpinButton;

/// The circus machine's free spins, which open with a pick of cards. The pick and its reveals are the family's own;
/// every state and sound is named on the scene template, each state by a prefix and the major's name.
class Com07FreeSpins : public PickMajorFreeSpins {
public:
    /// Copies of the won major made ready in the symbol pool before the spins.
    static constexpr int CACHED_MAJOR_SYMBOLS = 26;

    static void describe(Description<Com07FreeSpins>& type);

    void initFreespins() override;
    void gameEnded() override;
    void beginFreeSpinMusic() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine transitionIntoStage2() override;

    /// Plays a key after a delay or, as music, switches to it at once with the delay as the fade-out. An empty key is
    /// silence.
    void playPickMajorSound(const std::string& key, float delay, bool changeMusicKey);

    Ref<Animator> bannerAnimator;
    std::string OBJECT_PICKME_ANIM_NAME;
    std::string OBJECT_REVEAL_MAJOR_ANIM_NAME;
    std::string OBJECT_UNPICKED_MAJOR_ANIM_NAME;
    std::string BANNER_ANIM_NAME;
    std::string PICKOBJECT_PICKME_SOUND;
    std::string PICKOBJECT_REVEAL_OTHERS_SOUND;
    std::string PICK_A_MAJOR_BG_MUSIC;
    std::string PICK_A_MAJOR_INTRO_VO_SOUND;
    std::string REVEAL_CHARACTER_SWEETENER_SOUND;
    std::string REVEAL_CHARACTER_VO_POSTFIX;
    std::string FREESPIN_INTRO_SOUND;
    std::string SPIN_STAGE_INTRO_VO_SOUND;
    std::string FREESPIN_BG_MUSIC;
    std::string FREESPIN_SUMMARY_FANFARE_SOUND;
    float OBJECT_PICKME_ANIM_LENGTH = 1.0f;
    float OBJECT_REVEAL_MAJOR_ANIM_LENGTH = 1.0f;
    float REVEAL_CHARACTER_VO_DELAY = 0;
    float SPIN_STAGE_INTRO_VO_DELAY = 0;
    /// Kept for the templates that set it: the fanfare at the end plays once, so nothing waits for it.
    float SUMMARY_VO_DELAY = 0;

private:
    static Ref<Qorvex02FreeSpinButton> cardOf(const Ref<SceneObject>& button);
    /// Plays a state on the card's animator, if it has one.
    static void playOnCard(const Ref<SceneObject>& button, const std::string& state);
};

} // namespace casino

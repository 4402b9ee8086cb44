#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// The prairie's free spins open with a row of wagons: the one the player picks shrinks away on the animal that the
/// bonus has chosen, and the others, one by one, on the animals that were not won, greyed.
class Ani03FreeSpins : public PickMajorFreeSpins {
public:
    static void describe(Description<Ani03FreeSpins>& type);

    Ani03FreeSpins();

    static constexpr float WAGON_SHRINK_TIME = 0.5f;
    static constexpr float SPRITE_GROW_TIME = 0.5f;
    static constexpr float WAIT_AFTER_REVEALS_TIME = 3.5f;
    static constexpr float FREESPIN_INTRO_MUSIC_DELAY = 0.0f;
    static constexpr float SPIN_VO_SOUND_DELAY = 0.0f;
    static constexpr float SUMMARY_VO_SOUND_DELAY = 0.6f;
    static constexpr float TIME_MOVE_FS_TEXT = 0.75f;
    static constexpr float TIME_TO_SHOW_FS_TEXT = 2.5f;
    static constexpr const char* ITEM_PICKED_SOUND = "PickAWagonRevealSymbol";
    static constexpr const char* REVEAL_OTHERS = "PickAWagonRevealOthers";
    static constexpr const char* INTRO_VO = "DMPickAWagonVO";
    static constexpr const char* SUMMARY_VO_SOUND = "FreespinSummaryVOBuffalo";
    static constexpr const char* PICK_A_WAGON_MUSIC = "PickAWagonBg";
    static constexpr const char* FREESPIN_INTRO_MUSIC = "IntroFreespinBuffalo";
    static constexpr const char* SPIN_VO_SOUND = "FreespinIntroVOBuffalo";

    void gameEnded() override;
    void setupStage() override;
    Routine pickMeCallback() override;
    Routine knockerClickedCoroutine(Ref<SceneObject> button) override;
    Routine moveFreeSpinText() override;

    /// By the major's index, M1 first.
    List<std::string> REVEAL_SPRITE_NAMES;
    List<std::string> REVEAL_BKG_SPRITE_NAMES;

    List<Ref<ClipPlayer>> wagonPickMeAnimations;
    List<Ref<Sprite>> backgroundSprites;
    List<Ref<Label>> revealMegaText;
    List<Ref<SceneObject>> revealHolders;
    Ref<Sprite> megaBannerSymbol;
    Ref<Sprite> megaBannerBkg;
    Ref<SceneObject> pickWagonText;

protected:
    Routine revealOthers();

private:
    static bool isClosed(const Ref<SceneObject>& wagon);
    static void setClosed(const Ref<SceneObject>& wagon, bool isClosed);
    /// The sprite on the reveal at a wagon's place, or nothing when the template leaves it out.
    Ref<Sprite> revealSpriteAt(int position) const;
};

} // namespace casino

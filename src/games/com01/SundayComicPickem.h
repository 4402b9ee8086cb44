#pragma once

#include "games/com01/SundayComicStage.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemPick;

/// The comic progressive's board of tiles: each pick opens one, which holds credits or the POW that leads on to the
/// jackpots, and once the picks are spent the tiles left open greyed.
class SundayComicPickem : public SundayComicStage {
public:
    static void describe(Description<SundayComicPickem>& type);

    static constexpr float TIME_BEFORE_ENDING_GAME = 0.5f;
    static constexpr float TIME_BEFORE_REVEALING_MISSES = 0.5f;
    static constexpr float TIME_FOR_PICK_ANIMATION = 1.0f;
    static constexpr float TIME_TO_WAIT_AFTER_REVEAL = 0.2f;
    /// Into the reveal animation, when the picked tile's credits are written.
    static constexpr float TIME_BEFORE_PICKED_TEXT = 0.25f;
    static constexpr const char* POW_SOUND = "ComixPow";
    static constexpr const char* REVEAL_COMIC_ITEM = "RevealComixItem";
    static constexpr const char* REVEAL_NOT_CHOSEN = "reveal_not_chosen";

    void onPickSelected(const Ref<SceneObject>& button);
    Routine revealPick(Ref<SceneObject> button);
    Routine revealAPick(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick);
    Routine playRevealAnimaiton(Ref<SceneObject> tile, bool withPow);
    Routine revealRemainingPicks();
    void replaceRevealWithBonus(const Ref<SceneObject>& button, bool isPick);
    static Ref<Label> getUILabelFromParent(const Ref<SceneObject>& go);
    void setButtonsEnabled(bool isEnabled);
    void makeAllTextsInvisible();
    void updateCreditsRoll(int64_t value);
    void endGame();
    /// A banner or tile that pulses stops, and shows its own colour again.
    static void stopPulsing(const Ref<SceneObject>& button);

    Ref<SceneObject> buttonParent;
    List<Ref<SceneObject>> buttonParents;
    Ref<Sprite> powSymbolSprite;
    Ref<SceneObject> revealAnimaitonWithoutPow;
    Ref<SceneObject> revealAnimaitonWithPow;
    std::string tileBackgroundSpriteName;

protected:
    void onFirstActivation() override;
};

} // namespace casino

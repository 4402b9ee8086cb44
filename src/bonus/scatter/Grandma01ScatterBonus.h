/*
 * Declares a challenge game that keeps its prizes, its pile objects and its timers together, from
 * set-up through the click to the payout. The caller runs init first; a click then reaches
 * onIconClicked, which stops the idle effects and starts showResults.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/scatter/ScatterPrizes.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/base/OrderedMap.h"

#include <limits>
#include <optional>

namespace platform {
class Label;
} // namespace platform

namespace casino {

class ScatterBonusIcon;
class UILabelStyle;

/// The scatter bonus of snow piles: one pile for each scatter, a dog panting beside them until the pick, and the
/// piles not picked showing their prizes greyed.
class Grandma01ScatterBonus : public ChallengeGame {
public:
    static void describe(Description<Grandma01ScatterBonus>& type);

    // Shortest and longest pause, in seconds, handed to the repeater that triggers the pick-me
    // animation.
    static constexpr float MIN_TIME_PICKME = 2;
    static constexpr float MAX_TIME_PICKME = 7;
    static constexpr float DOG_BARK_DELAY = 0.5f;
    static constexpr const char* SNOW_PICKME_SOUND = "ScatterPickMeXylophoneGrandma";
    static constexpr const char* BG_MUSIC = "ScatterPickBgGrandma";
    static constexpr const char* SNOW_INITIATE_SOUND = "ScatterGrandma";
    static constexpr const char* REVEAL_SNOW_SOUND = "ScatterRevealPrizeGrandma";
    static constexpr const char* REVEAL_OTHERS_SOUND = "ScatterGrandma";
    static constexpr const char* DOG_PANT_SOUND = "DogPant";

    void init() override;
    void onIconClicked(Ref<SceneObject> snowPile);
    Routine showResults(Ref<SceneObject> snowPile);

    const List<Ref<ScatterBonusIcon>>& icons() const { return currentBonusIcons; }
    const ScatterPrizes& shownPrizes() const { return prizes; }
    /// The anchors that a number of scatters lays the piles on.
    const List<Ref<SceneObject>>& panelFor(int scatterCount) const;
    // Reads the flag that also drives the pick-me timer, so it turns false as soon as a pile is
    // clicked.
    bool isDogPanting() const { return shouldAnimate; }

protected:
    void update() override;

private:
    Routine pickMeCallback();
    Routine pantWhileWaiting();
    void writeCredits(const Ref<ScatterBonusIcon>& icon, int64_t credits) const;

    Ref<Label> title;
    Ref<Label> title2;
    Ref<Label> title3;
    List<Ref<SceneObject>> threeSnowPanel;
    List<Ref<SceneObject>> fourSnowPanel;
    List<Ref<SceneObject>> fiveSnowPanel;
    Ref<SceneObject> pickIcon;
    Ref<SceneObject> revealTemplate;
    Ref<UILabelStyle> disabledStyle;

    ScatterPrizes prizes;
    // Runs parallel to snowPiles: entry i of each belongs to the same pile, so the two must be
    // filled and indexed together.
    List<Ref<ScatterBonusIcon>> currentBonusIcons;
    List<Ref<SceneObject>> snowPiles;
    OrderedMap<std::string, std::string> animationNameDictionary;
    // Starts at the largest float, so the first real scale compared with it is smaller.
    float minTextScaleX = std::numeric_limits<float>::max();
    bool shouldAnimate = false;
    // Empty until init builds it, because its callback needs this object; update tests for that.
    std::optional<CoroutineRepeater> pickMeController;
};

} // namespace casino

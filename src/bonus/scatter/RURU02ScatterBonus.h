#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/scatter/ScatterPrizes.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/base/OrderedMap.h"
#include "ui/touch/SkippableWait.h"

#include <limits>
#include <optional>

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;
class UILabelStyler;

/// The scatter bonus of limousines: one card for each scatter, driven in after a horn, that lights up to be picked.
/// The card picked shows who stepped out and the credits won, the others the characters not won, greyed.
class RURU02ScatterBonus : public ChallengeGame {
public:
    static void describe(Description<RURU02ScatterBonus>& type);

    /// The parts of one card, found by name under the card's instance.
    struct ScatterBonusIcon {
        static ScatterBonusIcon of(const Ref<SceneObject>& card);

        Ref<Sprite> iconSprite;
        Ref<SceneObject> textHolder;
        Ref<Label> text;
        Ref<Label> textShadow;
        Ref<UILabelStyler> winAmountTextStyler;
        Ref<SceneObject> sparkleLoop;
        Ref<Sprite> lightSprite;
        std::string iconName;
    };

    static constexpr float SCALE_TIME = 0.25f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr float MIN_TIME_PICKME = 2;
    static constexpr float MAX_TIME_PICKME = 7;
    static constexpr float TIME_PICKME_FLASH_LIGHT = 0.2f;
    static constexpr const char* LIMO_PICKME_SOUND = "LimoPickMeRURU02";
    static constexpr const char* INTRO_SOUND = "bgIsThisWhoIThinkItIs";
    static constexpr const char* BG_MUSIC = "LimoBg";
    static constexpr const char* LIMO_HORN_SOUND = "LimoHorn";
    static constexpr const char* REVEAL_LIMO_SOUND = "RevealSparkly";
    static constexpr const char* THROW_SPARKLY_CURTAIN_SOUND = "ThrowSparklyCurtainRURU2";
    static constexpr const char* LIMO_REVEAL_BIG_SOUND = "LimoRevealBig";
    static constexpr const char* LIMO_REVEAL_BIG_PLAYLIST = "LimoRevealBigVO";
    static constexpr const char* LIMO_REVEAL_NORMAL_SOUND = "LimoRevealNormal";
    static constexpr const char* CHARLOTTE_REVEAL_SOUND = "cyYouSeemToKnowYourWayAroundHere";
    static constexpr const char* CARRIE_REVEAL_SOUND = "cbWowArentYouSomthing";
    static constexpr const char* SAMANTHA_REVEAL_SOUND = "sjOhCongratulations";
    static constexpr const char* MIRANDA_REVEAL_SOUND = "mhLoveMeetingNewPeopleLikeYou";
    static constexpr const char* REVEAL_OTHERS_SOUND = "SparklyRevealOthersRURU2";

    void init() override;
    void onIconClicked(Ref<SceneObject> limo);
    Routine showResults(Ref<SceneObject> limo);

    const List<ScatterBonusIcon>& icons() const { return currentBonusIcons; }
    const List<Ref<SceneObject>>& cards() const { return limos; }
    const ScatterPrizes& shownPrizes() const { return prizes; }
    /// The anchors that a number of scatters lays the cards on.
    const List<Ref<SceneObject>>& panelFor(int scatterCount) const;
    bool isWaitingForPick() const { return shouldAnimate; }

protected:
    void update() override;

private:
    Routine scaleUpLimos();
    Routine pickMeCallback();
    /// Writes an amount on a card's label and its shadow, at the size that every amount shares.
    Routine showAmount(int card, int64_t credits);
    void showPrizeSprite(const ScatterBonusIcon& icon, const std::string& prizeName) const;

    Ref<Label> title;
    List<Ref<SceneObject>> threeLimoPanel;
    List<Ref<SceneObject>> fourLimoPanel;
    List<Ref<SceneObject>> fiveLimoPanel;
    Ref<SceneObject> pickIcon;
    Ref<SceneObject> revealTemplate;
    Ref<UILabelStyle> disabledStyle;

    ScatterPrizes prizes;
    std::string currentWonFace;
    List<ScatterBonusIcon> currentBonusIcons;
    List<Ref<SceneObject>> limos;
    float minTextScaleX = std::numeric_limits<float>::max();
    OrderedMap<std::string, std::string> spriteNameDictionary;
    std::optional<CoroutineRepeater> pickMeController;
    bool shouldAnimate = false;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
};

} // namespace casino

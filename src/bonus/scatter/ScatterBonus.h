#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/scatter/ScatterPrizes.h"
#include "platform/base/OrderedMap.h"
#include "ui/touch/SkippableWait.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;
class UILabelStyler;

/// One head of the beard contest: its portrait, which is picked, its credits, and the contestant that it shows when
/// it is not the one picked.
struct ScatterBonusHead {
    static void describe(Description<ScatterBonusHead>& type);

    Ref<UILabelStyler> winAmountTextStyler;
    Ref<Sprite> beardSprite;
    std::string faceName;
};

/// The heads laid out for one number of scatters.
struct ScatterBonusPanel {
    static void describe(Description<ScatterBonusPanel>& type);

    Ref<SceneObject> sceneObject;
    List<ScatterBonusHead> bonusHeads;
};

/// The scatter bonus of beards: three to five heads, of which the player picks the longest beard. The head picked
/// shows the contestant won and the credits, the others the contestants not won, greyed.
class ScatterBonus : public ChallengeGame {
public:
    static void describe(Description<ScatterBonus>& type);

    static constexpr float SCALE_TIME = 0.25f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;

    void init() override;
    void beardClicked(Ref<SceneObject> beard);
    Routine showResults(Ref<SceneObject> beard);

    const List<ScatterBonusHead>& heads() const { return currentBonusHeads; }
    const ScatterPrizes& shownPrizes() const { return prizes; }
    const ScatterBonusPanel& panel(int faces) const;
    /// The panel that a bonus's name asks for: the last of the digits 3, 4 and 5 in it wins, and a name without them
    /// falls back on the number of scatters.
    const ScatterBonusPanel& panelNamed(const std::string& bonusName, int scatterCount) const;

private:
    void choosePanel(const ScatterBonusPanel& chosen);
    void showCredits(const ScatterBonusHead& head, int64_t credits) const;
    void showPortrait(const ScatterBonusHead& head, const std::string& face) const;

    Ref<Label> title;
    ScatterBonusPanel threeFacePanel;
    ScatterBonusPanel fourFacePanel;
    ScatterBonusPanel fiveFacePanel;
    Ref<UILabelStyle> disabledStyle;

    ScatterPrizes prizes;
    std::string currentWonFace;
    List<ScatterBonusHead> currentBonusHeads;
    OrderedMap<std::string, std::string> spriteNameDictionary;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
};

} // namespace casino

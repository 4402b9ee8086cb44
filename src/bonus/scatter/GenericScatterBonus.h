#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/scatter/ScatterPrizes.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/base/OrderedMap.h"
#include "ui/touch/SkippableWait.h"

#include <limits>
#include <optional>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class ScatterBonusIcon;
class UILabelStyle;

/// A prize name as the server sends it, and the animator state that reveals it on a pick object.
struct ScatterObjectInformation {
    static void describe(Description<ScatterObjectInformation>& type);

    std::string scatterObjectName;
    std::string scatterObjectRevealAnimationName;
};

/// Where one pick object stands, and how far its credits label sits from where the object puts it.
struct ScatterObjectPanel {
    static void describe(Description<ScatterObjectPanel>& type);

    Ref<SceneObject> scatterObject;
    Vec3 creditLabelOffset;
};

/// The configurable scatter bonus: one pick object for each scatter symbol that landed. The object picked reveals the
/// won prize, the others the prizes that were not won, greyed, and the bonus ends with the won credits.
class GenericScatterBonus : public ChallengeGame {
public:
    static void describe(Description<GenericScatterBonus>& type);

    static constexpr const char* SCATTER_BG_KEY = "scatter_bg_music";
    static constexpr const char* BASEGAME_BG_KEY = "reelspin_base";
    static constexpr const char* SCATTER_INTRO_VO_KEY = "scatter_intro_vo";
    static constexpr const char* SCATTER_PICKME_KEY = "scatter_pickme";
    static constexpr const char* SCATTER_PICKED_SELECTED_SOUND = "scatter_pick_selected";
    static constexpr const char* SCATTER_REVEAL_UNPICKED_SOUND = "scatter_reveal_other";
    static constexpr const char* SCATTER_REVEAL_PICKED_SOUND = "scatter_credits_pick";
    static constexpr const char* SCATTER_REVEAL_VALUE_1_VO = "scatter_icon_picked_vo_1";
    static constexpr const char* SCATTER_REVEAL_VALUE_2_VO = "scatter_icon_picked_vo_2";
    static constexpr const char* SCATTER_REVEAL_VALUE_3_VO = "scatter_icon_picked_vo_3";
    static constexpr const char* SCATTER_REVEAL_VALUE_4_VO = "scatter_icon_picked_vo_4";
    static constexpr const char* SCATTER_REVEAL_VALUE_5_VO = "scatter_icon_picked_vo_5";
    static constexpr const char* SCATTER_REVEAL_PICKED_BIG_FLOURISH = "scatter_icon_reveal_big_flourish";
    static constexpr const char* SCATTER_REVEAL_PICKED_NORMAL_FLOURISH = "scatter_icon_reveal_normal_flourish";
    static constexpr const char* SCATTER_REVEAL_PICKED_BIG_VO = "scatter_icon_reveal_big_vo";

    void init() override;

    void onIconClicked(Ref<SceneObject> clicked);
    Routine showResults(Ref<SceneObject> clicked);

    const List<Ref<ScatterBonusIcon>>& icons() const { return currentBonusIcons; }
    const ScatterPrizes& shownPrizes() const { return prizes; }
    /// The panel that a number of scatters lays out.
    const List<ScatterObjectPanel>& panelFor(int scatterCount) const;

protected:
    void update() override;

    virtual Routine doPickedRevealEffects(std::string wonSymbolName);
    Routine playFadeOutAnimations();
    Routine doSpecialWinTweenAndLoop(Ref<ScatterBonusIcon> icon);
    Routine pickMeCallback();

    /// Plays a sound key through the game's sound map.
    static void playMapped(const std::string& soundKey);
    std::string revealStateOf(const std::string& prizeName) const;
    Routine playWinAnimation(Ref<Animator> animator, std::string state, float lengthOverride);

    // Set on the template.
    Ref<SceneObject> title;
    List<ScatterObjectPanel> threeScatterObjectPanel;
    List<ScatterObjectPanel> fourScatterObjectlPanel;
    List<ScatterObjectPanel> fiveScatterObjectPanel;
    Ref<UILabelStyle> disabledStyle;
    Ref<SceneObject> revealTemplate;
    Ref<SceneObject> pickIcon;
    std::string specialWinObjectName;
    Ref<Animator> normalWinAnimator;
    Ref<Animator> specialWinAnimator;
    std::string NORMAL_WIN_OFF_ANIMATION_NAME = "off";
    std::string NORMAL_WIN_ON_ANIMATION_NAME = "on";
    float NORMAL_WIN_ANIMATION_LENGTH_OVERRIDE = -1;
    std::string SPECIAL_WIN_ON_ANIMATION_NAME = "on";
    float SPECIAL_WIN_ANIMATION_LENGTH_OVERRIDE = -1;
    float SCATTER_WAIT_SECONDS_BEFORE_UNPICKED_REVEAL = 0;
    float PRE_SHOW_REVEALS_WAIT = 0.5f;
    float PRE_FADE_WAIT = 1;
    float PRE_END_GAME_WAIT = 1;
    bool playWinAnimationsAfterReveals = false;
    bool shouldFadeReveals = false;
    bool shouldTweenSpecialReveal = false;
    Vec3 specialObjectFinalTweenPosition;
    List<ScatterObjectInformation> scatterObjectInformationList;
    std::string PICKME_ANIM_NAME = "pick me";
    float MIN_TIME_PICKME = 2;
    float MAX_TIME_PICKME = 7;
    float REVEAL_WAIT_2 = 0.1f;
    float FADE_OUT_DURATION = 0.5f;
    std::string fadeOutPostfix = " fadeout";
    std::string grayPostfix = " gray";
    std::string specialWinLoopingPostfix = " loop";

    ScatterPrizes prizes;
    List<Ref<ScatterBonusIcon>> currentBonusIcons;
    OrderedMap<std::string, std::string> animationNameDictionary;
    List<std::string> fadeOutAnimations;
    float minTextScaleX = std::numeric_limits<float>::max();
    bool shouldAnimate = false;
    bool specialWin = false;
    std::optional<CoroutineRepeater> pickMeController;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();

private:
    void buildIcons(const List<ScatterObjectPanel>& panel);
    void writePickedCredits(const Ref<ScatterBonusIcon>& icon) const;
    void writeRevealedCredits(const Ref<ScatterBonusIcon>& icon, int64_t credits) const;
    Vec3 commonScale() const { return {minTextScaleX, minTextScaleX, 1}; }
};

} // namespace casino

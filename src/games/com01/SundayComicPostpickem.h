#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

class SundayComicBonus;

/// The comic progressive's last stage, after the POW: the character and the board of jackpots slide into place, the
/// character knocks off every jackpot but the won one, with a kiss or a punch by the machine, and the won one is added
/// to the win.
class SundayComicPostpickem : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SundayComicPostpickem>& type);

    enum class GameType { Virorav = 0, Razere = 1 };

    static constexpr float TIME_BEFORE_HIDING_PROGRESSIVES = 1.0f;
    static constexpr float TIME_TO_SHOW_WINNING_PROGRESSIVE = 2.0f;
    static constexpr float TIME_TO_SHOW_LOSING_PROGRESSIVE = 1.0f;
    static constexpr float TIME_TO_TWEEN_CHARACTER = 1.5f;
    static constexpr float TIME_OF_LOSING_ANIMATION = 0.5f;
    static constexpr const char* VIRORAV_KISS = "ViroravKiss";
    static constexpr const char* RAZERE_FIGHT_ACTION = "RazereFightAction";
    static constexpr const char* REMOVE_PROGESSIVE = "EliminateProgressiveComix";
    static constexpr const char* REVEAL_PROGRESSIVE = "RevealProgressiveComix";
    /// The kiss takes the first pose this long before it leaves.
    static constexpr float TIME_BEFORE_KISS = 0.1f;
    static constexpr float TIME_OF_KISS = 1.0f;
    static constexpr float TIME_OF_PUNCH_POSE = 0.25f;
    static constexpr float TIME_AFTER_PUNCH = 0.75f;
    static constexpr float TIME_OF_PUNCH_FLIGHT = 1.0f;

    Routine startGame();
    Routine hideProgressives();
    Routine animateWinningProgressive();
    Routine hideProgressive(Ref<SceneObject> progressiveChild);
    Routine viroravAnimation(Ref<SceneObject> progressiveChild);
    Routine razereAnimation(Ref<SceneObject> progressiveChild);
    Routine blowKiss(Ref<SceneObject> progressiveChild, float duration);
    void moveKiss(float percent);
    void changePose(const Ref<Sprite>& pose);
    void endGame(int64_t progressiveAmount);

    Ref<Transform> newCharacterPosition;
    Ref<Transform> newProgressivePosition;
    Ref<SceneObject> characterParent;
    Ref<SceneObject> progressiveParent;
    List<Ref<SceneObject>> progressiveChildren;
    List<Ref<SceneObject>> progressiveWinAnimation;
    List<Ref<SceneObject>> progressiveLoseAnimation;
    Ref<SundayComicBonus> comicBonus;
    Ref<Sprite> kissSprite;
    List<Ref<Transform>> midpointsForProgressives;
    List<Ref<Sprite>> poses;
    GameType gameType = GameType::Virorav;

    Ref<Sprite> characterSprite;
    Ref<SceneObject> headPosition;
    List<Ref<Transform>> pathForTween;
    int64_t progressiveAmount = 0;

private:
    /// The jackpot's amount as it shows, or nothing for a jackpot without a label.
    static std::optional<std::string> shownAmount(const Ref<SceneObject>& progressiveChild);
    /// A copy of a jackpot's win or lose animation on it, which hides its gem and background; none when it cannot be
    /// made, which is logged.
    Ref<SceneObject> copyOnto(const Ref<SceneObject>& animation, const Ref<SceneObject>& progressiveChild);
};

ENUM_NAMES(SundayComicPostpickem::GameType, Virorav, Razere);

} // namespace casino

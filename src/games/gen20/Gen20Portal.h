#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <array>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class Gen20PortalPick;
class JSON;

/// The castle's choice of three banners, each a free-spins game of its own: the picked banner shows, the others grey,
/// and the server plays the game chosen.
class Gen20Portal : public ChallengeGame {
public:
    static void describe(Description<Gen20Portal>& type);

    static constexpr float MIN_TIME_PICKME = 1;
    static constexpr float MAX_TIME_PICKME = 5;
    static constexpr const char* REVEAL_PICK_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* REVEAL_BONUS_VO_SOUND_KEY = "bonus_portal_reveal_bonus_vo";
    static constexpr const char* TRANSITION_SOUND_KEY = "bonus_portal_transition_freespins";

    void init() override;
    bool hasNothingToPlay() const override;

    /// The picks' click.
    void gameSelected(Ref<SceneObject> obj);
    /// The server's reply to the choice.
    void enterGame(Shared<JSON> data);

    /// The bonus game behind each pick.
    const std::array<std::string, 3>& possibleGames() const { return listOfPosibleGames; }

protected:
    void update() override;

    Routine pickMeAnimCallback();
    Routine gameSelectedCoroutine(Ref<SceneObject> obj);
    Routine transitionToBonusGame(Shared<JSON> data);

    List<Ref<Gen20PortalPick>> pickItems;
    Ref<Animator> transitionAnimator;
    std::string transitionAnim = "intro";
    float transitionAnimLength = 3;
    float transitionSoundDelay = 1;
    bool inputEnabled = true;
    std::array<std::string, 3> listOfPosibleGames;
    std::optional<CoroutineRepeater> pickMeController;
    std::string portalSummaryID;
};

} // namespace casino

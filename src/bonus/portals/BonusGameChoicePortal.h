#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <array>

namespace platform {
class Label;
class Panel;
} // namespace platform

namespace casino {

class JSON;

/// A portal in which the player really chooses: one of three free-spins games. The choice goes to the server, whose
/// reply is the outcome of the free spins chosen, which then start.
class BonusGameChoicePortal : public ChallengeGame {
public:
    static void describe(Description<BonusGameChoicePortal>& type);

    void init() override;
    /// With no choice offered there is nothing to choose, and no free spins the server could play.
    bool hasNothingToPlay() const override;

    /// The choices' click.
    void gameSelected(Ref<SceneObject> obj);
    /// The server's reply to the choice.
    void enterGame(Shared<JSON> data);
    /// Ends the portal and starts the free spins of the server's outcome for the choice.
    static void startChosenFreeSpins(const Shared<JSON>& data, const std::string& portalSummaryID);

protected:
    void update() override;

    virtual Routine pickMeCallback();
    virtual Routine showReveal(int index);
    virtual Routine transitionToBonusGame(Shared<JSON> data);

    List<Ref<SceneObject>> gameIcons;
    List<Ref<SceneObject>> revealObjects;
    List<Ref<SceneObject>> pickMeObjects;
    List<Ref<Label>> gameDescriptions;
    Ref<SceneObject> transitionObj;
    Ref<Panel> gamePanel;

    std::optional<CoroutineRepeater> pickMeController;
    bool selectionComplete = false;
    /// The bonus game behind each of the three places.
    std::array<std::string, 3> listOfPosibleGames;

    float MIN_TIME_PICKME = 1;
    float MAX_TIME_PICKME = 5;
    float PICK_ME_TIMING = 2;
    float TIME_BETWEEN_PICK_ME = 1;
    float FLY_TIME = 1.5f;
    float FLY_TWEEN_TIME = 2;
    // Played as they stand, not through the game's sound map.
    std::string PORTAL_BONUS_LOOP = "PortalBgLivingLarge";
    std::string PORTAL_REVEAL = "RevealBonusLivingLarge";
    std::string PORTAL_CHOICE_1_REVEAL = "RevealRivieraVO";
    std::string PORTAL_CHOICE_2_REVEAL = "RevealChaletVO";
    std::string PORTAL_CHOICE_3_REVEAL = "RevealIslandVO";
    std::string TRANSITION_SFX = "TransitionLearJetFlyby";
    std::string portalSummaryID;
};

} // namespace casino

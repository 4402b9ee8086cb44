#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Button;
class Grid;
} // namespace platform

namespace casino {

class DuvaVuVuAchievementScript;
class LobbyGame;
class Mission;

/// Lists the goals of a machine of the themed lobby, five rows that follow the campaign's progress.
class DuvaVuVuAchievementListScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DuvaVuVuAchievementListScript>& type);

    static constexpr float DELAY_BETWEEN_FADES = 0.25f;
    static constexpr int ROW_COUNT = 5;

    void init(const Shared<LobbyGame>& game, const Shared<Mission>& mission);
    void refresh(const Shared<Mission>& mission);
    void animateChecks();
    Routine fadeOutAchievements();
    void showAchievementsDialog();

    Shared<LobbyGame> game;
    List<Ref<DuvaVuVuAchievementScript>> achievements;
    Ref<Grid> grid;
    bool animateChecksImmedaitely = true;
    Ref<DuvaVuVuAchievementScript> firstAchievement;
    Ref<Button> button;
};

} // namespace casino

/*
 * Builds and drives a list of achievement rows for one game and mission. init copies the scene's
 * first row until the list is full, then passes the mission to the rows through refresh, which can
 * be called again whenever the mission changes. Each row draws and animates itself; this class
 * gives it its index and its starting delay. init must come before the other calls, since it fills
 * the list they loop over.
 */
#include "features/campaigns/DuvaVuVuAchievementListScript.h"

#include "features/campaigns/DuvaVuVuAchievementScript.h"
#include "features/campaigns/DuvaVuVuAchievementsDialog.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/layout/Grid.h"

namespace casino {

REGISTER_COMPONENT(DuvaVuVuAchievementListScript, RuxoCoroutineBehaviour);

void DuvaVuVuAchievementListScript::describe(Description<DuvaVuVuAchievementListScript>& type)
{
    type.field("grid", &DuvaVuVuAchievementListScript::grid)
        .field("animateChecksImmedaitely", &DuvaVuVuAchievementListScript::animateChecksImmedaitely)
        .field("firstAchievement", &DuvaVuVuAchievementListScript::firstAchievement)
        .field("button", &DuvaVuVuAchievementListScript::button)
        .method("showAchievementsDialog", &DuvaVuVuAchievementListScript::showAchievementsDialog);
}

void DuvaVuVuAchievementListScript::init(const Shared<LobbyGame>& newGame, const Shared<Mission>& mission)
{
    // Stored before refresh is called, because refresh hands this game to each row.
    game = newGame;
    // The scene holds the first row; the others are copies of it, made once.
    if (achievements.count() < ROW_COUNT && firstAchievement && grid) {
        // The first row keeps index 0 and the loop adds indexes 1 up to ROW_COUNT - 1, so a row's
        // place in the list is also the index it is given in refresh. A later init finds the list
        // full and copies nothing.
        achievements = {firstAchievement};
        for (int row = 1; row < ROW_COUNT; ++row) {
            const Ref<SceneObject> copy = instantiate(firstAchievement->sceneObject(), grid->transform());
            copy->setName(formatText("{0} Achievement", row));
            achievements.push_back(copy->component<DuvaVuVuAchievementScript>());
        }
        grid->reposition();
    }
    refresh(mission);
    if (animateChecksImmedaitely)
        animateChecks();
}

void DuvaVuVuAchievementListScript::refresh(const Shared<Mission>& mission)
{
    for (int row = 0; row < achievements.count(); ++row) {
        // A copy may have no achievement script, which leaves a null entry. It is skipped, not
        // removed, so the rows after it keep their indexes.
        if (achievements[row])
            achievements[row]->refresh(game, row, mission);
    }
    if (grid)
        grid->reposition();
}

void DuvaVuVuAchievementListScript::animateChecks()
{
    for (const Ref<DuvaVuVuAchievementScript>& row : achievements) {
        if (row)
            row->animateCheck();
    }
}

Routine DuvaVuVuAchievementListScript::fadeOutAchievements()
{
    Audio::play("ObjectivesFadeZIZU");
    for (int row = 0; row < achievements.count(); ++row) {
        // The delays stagger the rows: row 0 starts at once, row 1 after one DELAY_BETWEEN_FADES
        // and row 2 after two.
        if (achievements[row])
            StartCoroutine(achievements[row]->fadeOut(static_cast<float>(row) * DELAY_BETWEEN_FADES));
    }
    // isFading is asked of the class, not of one row, so a single test covers the whole list. A
    // caller that waits for this routine goes on when the fading has ended.
    while (DuvaVuVuAchievementScript::isFading())
        co_yield nullptr;
}

void DuvaVuVuAchievementListScript::showAchievementsDialog()
{
    DuvaVuVuAchievementsDialog::showDialog(nullptr, nullptr, false, false);
}

} // namespace casino

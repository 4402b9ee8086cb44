/*
 * Leads the player through intro pages, one touch per page, while lights blink and an arrow bobs.
 * The page index ties together two parallel lists, textSprites and messages: onCreate shows entry
 * 0, showPage swaps entries, and the touch on the last page saves the seen mark and destroys the
 * object. The number of textSprites decides how many pages there are.
 */
#include "store/HyperEconomyIntroBuy.h"

#include "core/data/CustomPlayerData.h"
#include "core/time/GameTimer.h"
#include "dialogs/ToDoList.h"
#include "media/audio/Audio.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "store/HyperEconomyIntroLights.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

namespace {

void count(const char* phylum, const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount("dialog", "new_economy_intro", phylum, "", family, genus, 1);
}

} // namespace

REGISTER_COMPONENT(HyperEconomyIntroBuy, Component);

void HyperEconomyIntroBuy::describe(Description<HyperEconomyIntroBuy>& type)
{
    type.field("arrowParent", &HyperEconomyIntroBuy::arrowParent)
        .field("textThrobber", &HyperEconomyIntroBuy::textThrobber)
        .field("lights", &HyperEconomyIntroBuy::lights)
        .field("textSprites", &HyperEconomyIntroBuy::textSprites)
        .field("messages", &HyperEconomyIntroBuy::messages)
        .field("sparkles", &HyperEconomyIntroBuy::sparkles)
        .method("screenTouched", &HyperEconomyIntroBuy::screenTouched);
}

void HyperEconomyIntroBuy::playSound()
{
    // Either mark is enough. Each overlay saves its mark on closing, so the first one shown still
    // gets the first sound.
    const bool hasSeenOne = CustomPlayerData::getBool("economy_migration_bet_seen")
        || CustomPlayerData::getBool("economy_migration_buy_seen");
    Audio::play(hasSeenOne ? "EconomyMigration2" : "EconomyMigration1");
}

void HyperEconomyIntroBuy::onCreate()
{
    // The messages list may be shorter: with three sprites and two messages, the third round sets
    // only the sprite.
    for (int i = 0; i < textSprites.count(); ++i) {
        textSprites[i]->setActive(i == 0);
        if (messages.hasIndex(i))
            messages[i]->setActive(i == 0);
    }
    lightSwitchTimer = makeShared<GameTimer>(LIGHT_TIME);
    // Set here so that the sparkles do not show at their scene scale before showPage first throbs
    // them.
    for (const Ref<SceneObject>& sparkle : sparkles)
        sparkle->transform()->setLocalScale({});
    count("lobby_overlay_1", "", "view");
    playSound();
}

void HyperEconomyIntroBuy::update()
{
    blinkHyperEconomyLights(lights, lightSwitch, lightSwitchTimer, LIGHT_TIME);
    // Here y runs between the fixed values 0 and 25, whatever height the scene gave the arrow; x
    // and z are kept.
    if (arrowParent) {
        Vec3 position = arrowParent->localPosition();
        position.y = CommonEffects::pulsateBetween(0, 25, 5, 0);
        arrowParent->setLocalPosition(position);
    }
}

void HyperEconomyIntroBuy::screenTouched()
{
    // With two pages, the touch on page 0 compares 1 with 2 and moves on, and the touch on page 1
    // compares 2 with 2 and closes. An empty list closes at the first touch. The return keeps the
    // page change from running on a destroyed object.
    if (page + 1 >= textSprites.count()) {
        CustomPlayerData::setValue("economy_migration_buy_seen", true);
        count("lobby_overlay_2", "close", "click");
        destroy(sceneObject());
        ToDoList::checkForNothingHappening();
        return;
    }
    showPage(page + 1);
    Audio::play("EconomyMigration2");
    // These fixed names fit two pages: this touch closes the first and views the second, and the
    // final touch logs the second one's close.
    count("lobby_overlay_1", "close", "click");
    count("lobby_overlay_2", "", "view");
}

// The member page must keep the old index until the end, because the loop uses it to hide the old
// entries. An index that a list lacks is skipped.
void HyperEconomyIntroBuy::showPage(int newPage)
{
    for (const List<Ref<SceneObject>>* pages : {&textSprites, &messages}) {
        if (pages->hasIndex(page))
            (*pages)[page]->setActive(false);
        if (pages->hasIndex(newPage))
            (*pages)[newPage]->setActive(true);
    }
    const Ref<RoutineRunner> runner = RoutineRunner::instance();
    if (textThrobber)
        runner->StartCoroutine(CommonEffects::throb(textThrobber, 1.25f, 0.5f));
    for (const Ref<SceneObject>& sparkle : sparkles)
        runner->StartCoroutine(CommonEffects::throb(sparkle, 0.5f, 0.5f));
    page = newPage;
}

} // namespace casino

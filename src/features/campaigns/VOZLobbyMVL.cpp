/*
 * Builds the row of game tiles, plays the entry and leads back to the main lobby with a fade.
 * organizeOptions() makes one list item for each accepted option and a last one for the jackpot,
 * and the scroller calls configureOptionPanel() to fill their panels. postAwake() then starts
 * finishTransition(), which fades in, dims the background, celebrates a won tier if one is due and
 * scrolls to the player's place. The order of itemMap is shared by these steps: its last item is
 * taken to be the jackpot.
 */
#include "features/campaigns/VOZLobbyMVL.h"

#include "core/data/CustomPlayerData.h"
#include "dialogs/scrollers/ListScroller.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DuvaVuVuAchievementsUpdatedDialog.h"
#include "features/campaigns/VOZCampaign.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/SlotUtils.h"
#include "ui/WidgetExt.h"
#include "ui/effects/fades/BlackFaderScript.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(VOZLobbyMVL, VOZLobby);

namespace {

constexpr float FADE_TIME = 0.5f;

} // namespace

void VOZLobbyMVL::describe(Description<VOZLobbyMVL>& type)
{
    type.field("scroller", &VOZLobbyMVL::scroller)
        .field("backgroundRenderer", &VOZLobbyMVL::backgroundRenderer)
        .method("updateBackgroundColor", &VOZLobbyMVL::updateBackgroundColor);
}

void VOZLobbyMVL::postAwake()
{
    VOZLobby::postAwake();
    // Tinting the renderer's own copy leaves the shared material as it was.
    if (backgroundRenderer)
        backgroundRenderer->setMaterial(backgroundRenderer->material());
    // Static, so it may still be true from an earlier visit; finishTransition() sets it again when
    // this entry has played.
    didFinishIntro = false;
    // The game's own refresh reaches only the main lobby's tiles, so these are refreshed here.
    for (const Shared<LobbyOption>& option : options) {
        if (option->game) {
            option->game->setIsUnlocked();
            option->refreshButton();
        }
    }
    startRoutine(finishTransition());
}

void VOZLobbyMVL::organizeOptions()
{
    if (!lobbyInfo)
        return;
    options = lobbyInfo->unpinnedOptions;
    itemMap.clear();
    const ListScrollerItemDelegate configure{this, &VOZLobbyMVL::configureOptionPanel};
    for (const Shared<LobbyOption>& option : options) {
        // A game that belongs to no campaign gets no tile, though it stays in options and is still
        // refreshed in postAwake(). An option without a game passes the test and gets one.
        if (option->game && !CampaignDirector::findWithGame(option->game->keyName))
            continue;
        itemMap.push_back(makeShared<ListScrollerItem>(optionTemplate, configure, option));
    }
    // The jackpot item carries no option and must stay last: configureOptionPanel() recognises it
    // by its place, and the intro starts its scroll there. The list goes to the scroller only when
    // it is complete, so that this place is already settled.
    itemMap.push_back(makeShared<ListScrollerItem>(optionTemplateJackpot, configure));
    if (scroller)
        scroller->setItemMap(itemMap);
}

Routine VOZLobbyMVL::configureOptionPanel(Shared<ListScrollerItem> item)
{
    // The jackpot item has no data, which gives a null option here; its button is still set up,
    // but there is nothing to link or to load images for.
    const auto option = item->data.valueOr(Shared<LobbyOption>());
    const Ref<LobbyOptionButton> button = item->panel->component<LobbyOptionButton>();
    if (!itemMap.empty() && item == itemMap.back())
        jackpotOptionButton = button.as<LobbyOptionButtonVOZ>();
    if (button)
        button->setup(option);
    if (option) {
        option->button = button;
        // Started on its own and not awaited, so the panel is ready without waiting for its
        // images.
        startRoutine(option->loadImages());
    }
    co_return;
}

// Called with each step of the tween in finishTransition(), which runs from 1 to BACKGROUND_TINT.
// The one value goes into red, green and blue alike, so the picture darkens without changing its
// hue.
void VOZLobbyMVL::updateBackgroundColor(float value)
{
    if (backgroundRenderer)
        backgroundRenderer->material()->setColor(Color(value, value, value, 1));
}

Routine VOZLobbyMVL::finishTransition()
{
    const Shared<VOZCampaign> campaign = CampaignDirector::voz;
    co_yield nextFrame;

    const bool isCelebrating = doShowCelebration();
    // The row opens one tile before the current game: a relative index of 3 gives item 2, while 0
    // would give -1 and is held at 0. A celebration starts from the first tile instead.
    int start = campaign ? std::max(0, campaign->currentRelativeIndex() - 1) : 0;
    if (isCelebrating)
        start = 0;
    float target = 0;
    if (scroller && itemMap.hasIndex(start)) {
        // Jumping to the item is how its normalized position is found. When the intro will scroll,
        // that position is kept as the target and the row is put at the jackpot, all before the
        // fade below uncovers it. On other visits the row simply stays at the item.
        scroller->scrollToItem(itemMap[start]);
        if (isFirstTime || isCelebrating) {
            target = scroller->normalizedScroll();
            scroller->scrollToItem(itemMap.back());
        }
    }

    if (const auto fader = BlackFaderScript::instance())
        co_yield startRoutine(fader->fadeTo(0, FADE_TIME));
    Tween::value(sceneObject(), 1.0f, BACKGROUND_TINT, {this, &VOZLobbyMVL::updateBackgroundColor},
        {.time = BACKGROUND_TINT_TIME, .ease = Ease::Linear});

    // A finished campaign has no next jackpot to present, so it skips this part but still gets the
    // scroll.
    if (isCelebrating && campaign && !campaign->isComplete()) {
        Audio::play("NextTierIncrementZIZU");
        if (jackpotOptionButton) {
            co_yield WaitSeconds(1);
            if (jackpotOptionButton->jackpotAnimator)
                jackpotOptionButton->jackpotAnimator->setTrigger("Celebrate");
            // The rollup is not awaited; the wait below has the same length and holds the scroll
            // back until the number has been counted up.
            startRoutine(SlotUtils::rollup(0, VOZCampaign::currentJackpot(), jackpotOptionButton->jackpotLabel, true,
                JACKPOT_OPTION_ROLLUP_TIME, true, true, "NextTierIncrementLoopZIZU", "NextTierIncrementTermZIZU",
                true));
            co_yield WaitSeconds(JACKPOT_OPTION_ROLLUP_TIME);
        }
    }

    // No scroll is played when the row already stands at the target, as when the player's tile and
    // the jackpot share the same end position.
    if ((isCelebrating || isFirstTime) && scroller && scroller->normalizedScroll() != target) {
        co_yield WaitSeconds(0.5f);
        // The scroll runs as a routine of the scroller, so this one watches its flag frame by
        // frame to learn when it has ended.
        scroller->StartCoroutine(scroller->animateScroll(target, SCROLL_TIME));
        while (scroller->isAnimatingScroll)
            co_yield nextFrame;
    }

    if (isCelebrating && campaign && campaign->isActive())
        DuvaVuVuAchievementsUpdatedDialog::showDialog();

    // Reached only after the steps above, so until the entry has played to this point the
    // celebration and the first-visit scroll both remain due.
    CustomPlayerData::setValue(CustomPlayerData::VOZ_LOBBY_COMPLETE_SEEN, true);
    didFinishIntro = true;
    isFirstTime = false;
}

// The base part comes first, because it changes the game state and shuts off input before the
// screen goes dark. The main lobby is created behind the black, and this one is destroyed a frame
// later.
Routine VOZLobbyMVL::transitionToMainLobby()
{
    co_yield startRoutine(VOZLobby::transitionToMainLobby());
    co_yield nextFrame;
    if (const auto fader = BlackFaderScript::instance())
        co_yield startRoutine(fader->fadeTo(1, FADE_TIME));
    if (scroller)
        scroller->sceneObject()->setActive(false);
    LobbyLoader::instance()->createMainLobby();
    co_yield nextFrame;
    // The scroll position has to be read while the scroller still exists, so this comes before
    // destroy().
    cleanupBeforeDestroy();
    destroy(sceneObject());
    WidgetExt::enableAllMouseInput();
}

void VOZLobbyMVL::cleanupBeforeDestroy()
{
    // The position is kept as whole thousandths: 0.4567 is stored as 457 and comes back as 0.457.
    if (scroller)
        pageBeforeGame = static_cast<int>(std::lround(scroller->normalizedScroll() * 1000));
}

void VOZLobbyMVL::restorePreviousScrollPosition()
{
    if (scroller)
        scroller->setNormalizedScroll(static_cast<float>(pageBeforeGame) * 0.001f);
}

} // namespace casino

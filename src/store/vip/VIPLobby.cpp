/*
 * Runs the part of the VIP room that its variants share. On creation it publishes itself as the
 * current room, draws the player's standing, sorts the machines and hooks a label to the jackpot;
 * on destruction it undoes the hook and the publication. Sorting, drawing and leaving are virtual,
 * so the base sets the order while a derived room fills in its own layout. Leaving runs from
 * backClicked into transitionToMainLobby, with isTransitioning shutting out repeats. A few static
 * values outlive a single room and carry its scroll, highlight and first-visit state to the next
 * one.
 */
#include "store/vip/VIPLobby.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/DisposableObject.h"
#include "core/game/ScreenShown.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "media/text/Localize.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/logging/CustomLog.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPNewIcon.h"
#include "ui/UIMeterWidget.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(VIPLobby, Component);

REGISTER_RESET(VIPLobby);

void VIPLobby::describe(Description<VIPLobby>& type)
{
    type.field("vipJackpotTickerLabel", &VIPLobby::vipJackpotTickerLabel)
        .field("vipNewIcons", &VIPLobby::vipNewIcons)
        .field("vipProgressMeter", &VIPLobby::vipProgressMeter)
        .field("vipProgressPercentLabel", &VIPLobby::vipProgressPercentLabel)
        .field("optionButtonTemplate", &VIPLobby::optionButtonTemplate)
        .field("touchSparkle", &VIPLobby::touchSparkle)
        .method("backClicked", &VIPLobby::backClicked)
        .method("benefitsClicked", &VIPLobby::benefitsClicked);
}

// After a reset the next room shows its messages of the day again, and the MVL room opens by the
// player's level, not at a remembered scroll.
void VIPLobby::resetStaticClassData()
{
    highlightGameLevel = -1;
    isFirstTime = true;
    pageBeforeGame = -1;
}

void VIPLobby::backClicked()
{
    // Marked at once: the way out waits a frame first, and a second request in that frame would start a second one.
    if (isTransitioning)
        return;
    isTransitioning = true;
    startRoutine(transitionToMainLobby());
}

void VIPLobby::onCreate()
{
    current = this;
    WidgetExt::attachToAnchor(sceneObject(), WidgetExt::SceneAnchor::CENTER, transform()->localPosition());
    LobbyLoader::lastLobby = LobbyInfo::Type::VIP;
    DisposableObject::registerObject(sceneObject());

    // Both calls are virtual and run the derived room's version. When this onCreate returns to a
    // derived one, options and earlyAccessOption have therefore been worked out already.
    refreshUI();
    organizeOptions();
    if (const auto overlay = Overlay::instance())
        overlay->top->showLobbyButton();
    // Shown for the first room after start-up or a reset; the flag falls right after, so
    // re-entering the room does not repeat them.
    if (isFirstTime)
        MOTDFramework::showGlobalMOTD(MOTDFramework::SURFACE_POINT::VIP);
    isFirstTime = false;

    StatsManager::Instance()->LogCount("bottom_nav", "vip_room", "", "", "", "click");
    Crittercism::LeaveBreadcrumb("Entering the high limit room");
    if (const Shared<LobbyGame> early = LobbyGame::vipEarlyAccessGame) {
        StatsManager::Instance()->LogCount("lobby", "vip_room", "view", "early_access", "", "");
        Settings::setString("lastNewVIPGame", early->keyName);
    }

    if (const Shared<ProgressiveJackpot> jackpot = ProgressiveJackpot::vipJackpot) {
        if (vipJackpotTickerLabel) {
            // The wrapper is kept in a member because onDestroy has to unregister the very object
            // that was registered here.
            jackpotLabel = makeShared<LabelWrapper>(vipJackpotTickerLabel);
            jackpot->registerLabel(jackpotLabel);
        }
    } else {
        logWarning("No VIP progressive found.");
    }

    MainLobby::playLobbyMusic();
    WidgetExt::enableAllMouseInput();
}

// A newer room may have taken over the static reference by now, so it is cleared only while it
// still points at this one.
void VIPLobby::onDestroy()
{
    // The jackpot would otherwise keep writing to a label that is gone.
    if (jackpotLabel && ProgressiveJackpot::vipJackpot)
        ProgressiveJackpot::vipJackpot->unregisterLabel(jackpotLabel);
    if (current.get() == this)
        current = nullptr;
}

void VIPLobby::update()
{
    if (touchSparkle) {
        // With no touch the rate drops to 0, so no new sparks are emitted.
        touchSparkle->emissionRate = TouchInput::isTouchDown ? TOUCH_SPARKLE_RATE : 0;
        if (const auto camera = Camera::main(); camera && TouchInput::isTouchDown) {
            const Ref<Transform> sparkle = touchSparkle->transform();
            const Vec2 touch = TouchInput::position.toVec2();
            // Just x and y follow the touch; the z passed in is the sparkle's present one.
            sparkle->setPosition(camera->screenToWorldPoint({touch.x, touch.y, sparkle->position().z}));
        }
    }
    // The back key counts for the room only when nothing lies on top of it. Without these checks
    // one press meant for a dialog, the developer GUI or the log could also leave the room.
    if (!isTransitioning && Dialog::instance() && !Dialog::isShowing() && !DevGUI::isActive()
        && !CustomLog::Log::isActive())
        AndroidUtil::checkBackButton(GenericDelegate{this, &VIPLobby::backClicked});
}

void VIPLobby::organizeOptions()
{
    const Shared<LobbyInfo> layout = LobbyInfo::find(LobbyInfo::Type::VIP);
    // On this early return options and earlyAccessOption stay as they were.
    if (!layout) {
        logError("No VIP lobby data found.");
        return;
    }
    options = layout->allLobbyOptions;
    earlyAccessOption = nullptr;
    const Shared<LobbyGame> early = LobbyGame::vipEarlyAccessGame;
    // Takes the first option that is either the early-access machine or its coming-soon
    // placeholder. The test of early matters: with no such machine, an option without a game would
    // otherwise compare equal, null to null.
    const auto found = std::ranges::find_if(options, [&](const Shared<LobbyOption>& option) {
        return (early && option->game == early) || option->type == LobbyOption::Type::VIP_EARLY_ACCESS_COMING_SOON;
    });
    // The match leaves the sorted list because each derived room places it itself: JXT puts it
    // back at the head, MVL gives it a slot outside the pages.
    if (found != options.end()) {
        earlyAccessOption = *found;
        options.erase(found);
    }
    // Stable, so that machines of one key keep the order of the layout.
    std::ranges::stable_sort(options, {}, [](const Shared<LobbyOption>& option) { return option->sortOrderVIP(); });
}

// Looks the player's level up afresh on each call. A number missing from the ladder is logged and
// gives null, which callers have to handle.
Shared<VIPLevel> VIPLobby::playerLevel()
{
    const int number = SlotsPlayer::instance()->vipNewLevel;
    const Shared<VIPLevel> level = VIPLevel::find(number);
    if (!level)
        logError(formatText("VIPLobby: the VIP ladder has no level {0}.", number));
    return level;
}

// Out-of-range indexes give null, so callers may ask for the badge after the last one. With two
// badges and an offset of 0, index 1 is the next level's badge and index 2 is null.
Ref<VIPNewIcon> VIPLobby::badge(int index) const
{
    return index >= 0 && index < vipNewIcons.count() ? vipNewIcons[index] : nullptr;
}

Shared<VIPLevel> VIPLobby::refreshUI()
{
    const Shared<VIPLevel> level = playerLevel();
    // An unknown level leaves the display untouched.
    if (!level)
        return nullptr;
    const Ref<VIPNewIcon> own = badge(vipIconIndexOffset);
    SafeSet::vipIconLevel(own, level);
    const Shared<VIPLevel> max = VIPLevel::maxLevel;
    // Below the top level the meter and the next badge are filled. Otherwise there is no next
    // level to show: the block two parents above the next badge is hidden, and the holder of the
    // player's own badge moves to x 0. A ladder without a known top level takes this second path
    // too.
    if (max && level->levelNumber < max->levelNumber) {
        setProgressMeter(level);
    } else {
        if (const Ref<VIPNewIcon> next = badge(vipIconIndexOffset + 1)) {
            const Ref<SceneObject> holder = next->sceneObject()->parent();
            if (holder && holder->parent())
                holder->parent()->setActive(false);
        }
        if (own && own->sceneObject()->parent())
            CommonTransform::setX(own->sceneObject()->parent()->transform(), 0);
    }
    return level;
}

void VIPLobby::setProgressMeter(const Shared<VIPLevel>& level)
{
    // Relies on level numbers running without gaps; if the next number is missing, meter, percent
    // and badge keep their former state.
    const Shared<VIPLevel> next = VIPLevel::find(level->levelNumber + 1);
    if (!next) {
        logError(formatText("VIPLobby: the VIP ladder has no level {0}.", level->levelNumber + 1));
        return;
    }
    const int64_t points = SlotsPlayer::instance()->vipPoints;
    // Widened to 64 bits before subtracting, and never below 0 even if the next level asks for
    // fewer points. With levels at 1000 and 3000 points the span is 2000: a player at 1500 gets
    // 500 of 2000, one at 4000 gets 2000 of 2000.
    const int64_t span = std::max<int64_t>(0, static_cast<int64_t>(next->vipPointsRequired) - level->vipPointsRequired);
    if (vipProgressMeter) {
        // An empty span counts as covered, and points past the next level fill the bar and no more.
        const int64_t gained = span == 0 ? 1 : std::clamp<int64_t>(points - level->vipPointsRequired, 0, span);
        // The maximum is kept at 1 or more, so an empty span shows as 1 of 1, a full bar.
        vipProgressMeter->setState(gained, std::max<int64_t>(span, 1));
    }
    SafeSet::labelText(vipProgressPercentLabel,
        Localize::text("{0}_percent", CommonText::formatNumber(VIPLevel::progressPercent(*level, *next, points))));
    SafeSet::vipIconLevel(badge(vipIconIndexOffset + 1), next);
}

void VIPLobby::playLobbyInstanceMusic()
{
    Audio::switchMusicKeyImmediate(MUSIC_KEY, MUSIC_FADEOUT);
}

// The shared first half of leaving. Derived rooms wait for it, then play their own exit, create
// the main lobby, destroy the room and turn input back on; this part leaves input off.
Routine VIPLobby::transitionToMainLobby()
{
    co_yield nextFrame;
    Audio::play("minimenuclose0");
    Crittercism::LeaveBreadcrumb("Exiting the VIP room");
    // Set here as well, for a caller that starts the routine without going through backClicked.
    isTransitioning = true;
    WidgetExt::disableAllMouseInput();
}

// No value means that no room exists. Otherwise the number comes from the room's own override: 0
// from the base, 1 from JXT, the page plus one from MVL.
std::optional<int> ScreenShown::vipLobbyScroll()
{
    const Held<VIPLobby> lobby = VIPLobby::instance();
    return lobby ? std::optional(lobby->getTrackedScrollPosition()) : std::nullopt;
}

} // namespace casino

/*
 * Draws the page that changes the player, in immediate mode: a widget call both shows the widget
 * and returns its current text or whether it was pressed, so a press is handled in the middle of
 * drawing. The text of the fields lives in members between passes and is turned into numbers on a
 * press. A grant sends a PlayerAction request first and then changes the client's own player. The
 * level jump, unlocks and subscription changes are handed on without touching the player here.
 */
#include "devtools/DevGUIMenuPlayer.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/text/CommonText.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/LevelUpDialog.h"
#include "platform/base/Strings.h"
#include "platform/gui/Gui.h"
#include "server/Server.h"
#include "server/actions/PlayerAction.h"
#include "services/identity/SocialMember.h"
#include "slots/data/SlotResourceMap.h"
#include "store/sales/SubscriptionManager.h"

#include <algorithm>
#include <limits>

namespace casino {

namespace {

// Leaves the amount fields with no upper limit but that of the type.
constexpr int most = std::numeric_limits<int>::max();
constexpr float buttonWidth = 100;
constexpr const char* reason = "dev panel";

// Without a player or its social member the level counts as 1.
int playerLevel()
{
    const Held<SlotsPlayer> player = SlotsPlayer::instance();
    return player && player->socialMember ? player->socialMember->experienceLevel : 1;
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuPlayer);

// Keeps the target between level + 1 and maxLevel. At level 20 of 300, a typed 500 gives 300 and a
// typed 5 gives 21. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp does not allow: at level 300 of 300 both bounds are 301.
int DevGUIMenuPlayer::jumpTarget(int typed, int level, int maxLevel)
{
    return std::clamp(typed, level + 1, std::max(level + 1, maxLevel));
}

void DevGUIMenuPlayer::drawGuts()
{
    // The sections below use the player without testing it again, so they must not be drawn before
    // it exists.
    if (!SlotsPlayer::instance())
        return;
    drawGrants();
    drawUnlocks();
    drawSubscription();
}

void DevGUIMenuPlayer::drawGrants()
{
    const Held<SlotsPlayer> player = SlotsPlayer::instance();
    {
        const Gui::Row row;
        addCredits = std::to_string(intInputField("Credits", addCredits, 100, 0, most));
        if (Gui::button("Add", {.width = buttonWidth})) {
            if (const std::optional<int> amount = tryParseInt(addCredits)) {
                PlayerAction::addCredits(*amount);
                player->credits->add(*amount, reason, true, true);
                // An amount of 0 still goes through the two calls above but is not reported as
                // known credits.
                if (*amount > 0)
                    Server::adjustKnownCredits(*amount);
            } else {
                logError("Non-numeric credits amount specified: " + addCredits);
            }
        }
    }
    {
        const Gui::Row row;
        addXP = std::to_string(intInputField("XP", addXP, 100, 0, most));
        if (Gui::button("Add", {.width = buttonWidth})) {
            if (const std::optional<int> amount = tryParseInt(addXP)) {
                // The request carries the plain amount, while the client adds it times the
                // multiplier: 100 at a multiplier of 3 adds 300 here.
                PlayerAction::addXP(*amount);
                // In 64 bits: a large grant at a high multiplier passes what 32 bits hold.
                player->xp->add(static_cast<int64_t>(*amount) * player->xpMultiplier, reason, true, true);
            }
        }
    }
    drawLevel();
    const Gui::Row row;
    addVIPPoints = std::to_string(intInputField("VIP Points", addVIPPoints, 100, 0, most));
    if (Gui::button("Add", {.width = buttonWidth})) {
        if (const std::optional<int> amount = tryParseInt(addVIPPoints)) {
            PlayerAction::addVIPPoints(*amount);
            player->addVIPPoints(*amount);
        } else {
            logError("Non-numeric VIP points amount specified: " + addVIPPoints);
        }
    }
}

void DevGUIMenuPlayer::drawLevel()
{
    const int level = playerLevel();
    if (level < ExperienceLevelData::maxLevel) {
        // Filled in just once, so after a level gain the text may name a level already reached;
        // jumpTarget lifts it on a press.
        if (jumpToLevel.empty())
            jumpToLevel = std::to_string(level + 1);
        const Gui::Row row;
        jumpToLevel = std::to_string(intInputField(
            "Jump to Level (will suppress unlock dialogs)", jumpToLevel, 1, level + 1, ExperienceLevelData::maxLevel));
        if (Gui::button("Jump", {.width = buttonWidth})) {
            // A typed number is not clamped by the field, and the server takes only a jump upwards.
            const int target =
                jumpTarget(tryParseInt(jumpToLevel).value_or(level + 1), level, ExperienceLevelData::maxLevel);
            jumpToLevel = std::to_string(target);
            LevelUpDialog::isDevLevelUp = true;
            // The request takes a difference, not a level: from 20 to 25 sends 5. jumpTarget makes
            // it at least 1.
            PlayerAction::addLevels(target - level);
        }
    }
    // Past the last level there may be no data, and the label then shows 0 as the required
    // experience.
    const Shared<ExperienceLevelData> next = ExperienceLevelData::find(level + 1);
    Gui::label("Current XP: " + CommonText::formatNumber(SlotsPlayer::instance()->xp->amount)
        + " / Next Level: " + CommonText::formatNumber(next ? next->requiredXp : int64_t{0}));
}

void DevGUIMenuPlayer::drawUnlocks()
{
    {
        const Gui::Row row;
        Gui::label("Unlock Game");
        unlockGame = Gui::textField(unlockGame, {.width = scaled(60)});
        if (Gui::button("Unlock", {.width = buttonWidth}))
            PlayerAction::devGameUnlock(unlockGame);
    }
    if (Gui::button("Unlock All Games")) {
        // Sends a separate request for each key in the slot map, so one press can cause many.
        for (const auto& [key, data] : SlotResourceMap::map())
            PlayerAction::devGameUnlock(key);
    }
}

void DevGUIMenuPlayer::drawSubscription()
{
    if (Gui::button("End subscription NOW"))
        SubscriptionManager::endSubscriptionNow();
    const Gui::Row row;
    subEndDateDays = std::to_string(intInputField("Sub days left", subEndDateDays, 300, 0, most));
    if (Gui::button("Set", {.width = buttonWidth}))
        SubscriptionManager::setEndDay(tryParseInt(subEndDateDays).value_or(0));
}

} // namespace casino

/*
 * Decides which machines a player may open and keeps each machine's unlock flag and lobby tile in
 * step. A level-up comes in through unlockGamesForLevel, the end of a preview through
 * expireSneakPreview, and both lead to setSneakPreview. There updateSneakPreview settles the
 * unlock mode held in lolaGame before setIsUnlocked derives isUnlocked from it, so the two must
 * run in that order.
 */
#include "lobby/data/LobbyGame.h"

#include "app/player/SlotsPlayer.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/GameUnlockData.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LoLaGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/base/Format.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotsWagerSets.h"
#include "store/charms/Charm.h"
#include "store/vip/VIPLevel.h"

#include <algorithm>

namespace casino {

namespace {

using UnlockMode = LoLaGame::UnlockMode;

bool isPassedOver(const LobbyGame& game)
{
    const Shared<Charm> charm = Charm::activeCharm();
    const bool hasUnlockCharm = charm && charm->baseType == "unlock_all_games";
    return game.isUnlocked && game.isSneakPreview && game.isComingSoon && !hasUnlockCharm;
}

/// The machines that the level unlocks and that a lobby shows.
List<Shared<LobbyGame>> gamesUnlockedAt(int level)
{
    List<Shared<LobbyGame>> games;
    for (const std::string& key : GameUnlockData::findUnlockedGamesForLevel(level).value_or(List<std::string>())) {
        // The lookup comes first because activeGameOption logs a warning for a null game.
        if (const auto game = LobbyGame::find(key); game && LobbyOption::activeGameOption(game))
            games.push_back(game);
    }
    return games;
}

} // namespace

void LobbyGame::unlockGamesForLevel(int level, bool isDevLevelUp, int reachedLevel)
{
    // The dialog test needs the flags from before the level-up, so setSneakPreview comes last in
    // each pass. With level 12 and reachedLevel 15, the dialog for a level 12 machine names one
    // from level 16 or later as the next.
    for (const Shared<LobbyGame>& game : gamesUnlockedAt(level)) {
        // A machine of the VIP room opens with the VIP level, not with the level that the unlock table gives it.
        if (!isDevLevelUp && !game->isSneakPreview && !game->isComingSoon && !game->isUnlocked && !game->isVIPGame())
            GameUnlockedDialog::showDialog(game, getNextUnlocked(std::max(level, reachedLevel)));
        game->setSneakPreview();
    }
}

Shared<LobbyGame> LobbyGame::getNextUnlocked(int level)
{
    for (int next = level + 1; next <= GameUnlockData::maxUnlockLevel; ++next) {
        for (const Shared<LobbyGame>& game : gamesUnlockedAt(next)) {
            if (!isPassedOver(*game) && !game->isVIPGame())
                return game;
        }
    }
    return nullptr;
}

void LobbyGame::expireSneakPreview()
{
    for (const auto& [key, game] : all) {
        if (game->isSneakPreview)
            game->setSneakPreview();
    }
}

void LobbyGame::setSneakPreview()
{
    if (lolaGame)
        updateSneakPreview();
    setIsUnlocked();
}

void LobbyGame::updateSneakPreview()
{
    isSneakPreview = false;
    if (lolaGame->unlockMode != UnlockMode::SNEAK_PREVIEW)
        return;
    // The exchange empties the field, so repeated calls register the wager set only once.
    if (!sneakPreviewWagerSet.empty())
        SlotsWagerSets::addGameWagerSetEntry(keyName, std::exchange(sneakPreviewWagerSet, {}));

    const bool isComingSoonAfter = lolaGame->sneakPreviewFallback == UnlockMode::COMING_SOON;
    if (LoLa::isSneakPreviewOpen() && ExperimentWrapper::SneakPreview::isInExperiment()) {
        // With an unlock level of 20 as the fallback, a player at level 12 sees a preview. At
        // level 20 the flag stays false, but the mode is still SNEAK_PREVIEW, which
        // qualifiesAsUnlocked accepts.
        isSneakPreview = isComingSoonAfter || playerLevel() < unlockLevel();
    } else if (isComingSoonAfter) {
        isComingSoon = true;
        // Replacing the mode, here or in the branch below, makes later calls return early, so an
        // ended preview does not reopen through this method.
        lolaGame->unlockMode = UnlockMode::COMING_SOON;
    } else {
        lolaGame->unlockMode = UnlockMode::UNLOCK_BY_LEVEL;
    }
}

void LobbyGame::setIsUnlocked()
{
    isUnlocked = qualifiesAsUnlocked();
    if (const auto option = LobbyOption::activeGameOption(Shared<LobbyGame>(this)))
        option->refreshButton();
}

// The order of the tests is the precedence: a running VOZ campaign decides alone for its machines,
// and a VIP level decides before the unlock-all state or the player's level is looked at.
bool LobbyGame::qualifiesAsUnlocked() const
{
    if (isVOZGame && CampaignDirector::voz)
        return CampaignDirector::voz->isGameUnlocked(keyName);
    if (vipLevel)
        return SlotsPlayer::instance()->vipNewLevel >= vipLevel->levelNumber;
    if (SlotsPlayer::instance()->isUnlockAllGames() || (xp && (xp->isSkuGameUnlock || xp->isPermanentUnlock)))
        return true;
    // Nothing here can decide without lolaGame, so the present state is kept.
    if (!lolaGame)
        return isUnlocked;
    if (lolaGame->unlockMode == UnlockMode::UNLOCK_BY_LEVEL)
        return playerLevel() >= unlockLevel();
    return lolaGame->unlockMode != UnlockMode::COMING_SOON;
}

void LobbyGame::addUnlockLevel(int variant, int level)
{
    // The first level given for a variant stands; a repeat is only logged.
    if (variantBasedUnlockLevels.contains(variant))
        return logWarning(formatText(
            "Trying to add unlock level {0} to variant {1} for {2} that already exists.", level, variant, keyName));
    variantBasedUnlockLevels.add(variant, level);
}

int LobbyGame::unlockLevel() const
{
    return variantBasedUnlockLevels.valueOr(ExperimentWrapper::LockedLobby::variant());
}

bool LobbyGame::canBeUnlockedFtue() const
{
    return _canBeUnlocked && xp && !xp->isPendingPlayerUnlock && !isVIPGame();
}

} // namespace casino

/*
 * Counts one free-spin game's win from zero and passes it to a shared total. initFreespins clears
 * both payouts before the base starts, and gameEnded adds the win to multiBonusGamePayout before
 * the base ends the game.
 */
#include "games/gwtw01/gwtw01FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(gwtw01FreeSpins, FreeSpinGame);

void gwtw01FreeSpins::initFreespins()
{
    // Each game's free spins count their own win from nothing.
    if (const Held<BonusGameManager> manager = BonusGameManager::instance())
        manager->finalPayout = 0;
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->currentPayout = 0;
    FreeSpinGame::initFreespins();
}

void gwtw01FreeSpins::gameEnded()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Added rather than assigned: 300 after an earlier 500 leaves 800.
    if (manager && presenter)
        manager->multiBonusGamePayout += presenter->currentPayout;
    FreeSpinGame::gameEnded();
}

} // namespace casino

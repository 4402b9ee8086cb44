/*
 * Registers six samples: the race's map, its pick game and its announcement, each on the vault and
 * on the carnival theme. Every sample runs startRaceOn first, which leaves the race active with no
 * dialog in the way, and then opens its one dialog. The pick game's two samples fill Quest's
 * shared records in between, because the game takes its total and its picks from there.
 */
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesGame.h"
#include "features/quests/RaceToRichesMOTDDialog.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "tests/features/quests/RaceTables.h"
#include "tests/support/DialogSamples.h"

namespace casino {

namespace {

void startRaceOn(GameTest& game, const std::string& theme)
{
    // The tables go in before the restart, so that the new start already finds the race and its
    // theme in them.
    game.server.overrideTables(raceTables(theme));
    game.restart();
    game.waitFor("the race", [] { return RaceToRiches::isActive() && !RaceToRiches::themeName.empty(); });
    game.closeDialogs();
}

/// A pick game's outcome as the stand-in sends it, with its total.
void givePickGame()
{
    // The reward holds the coins to pay, 30,000, while the credits of the picks and reveals below
    // are weights that share them out.
    Quest::reward = JSON::parse(R"({"type": "quest_milestone_reward", "credits": 30000})");
    Quest::rewardOutcome = JSON::parse(R"({"type": "quests_outcome", "outcomes": [{"max_picks": 8,
        "picks": [{"credits": 2, "group_code": "dynamite", "jackpot_credits_awarded": 4}, {"credits": 1}, {"credits": 3, "group_code": "dynamite"},
            {"credits": 5, "group_code": "dynamite"}],
        "reveals": [{"credits": 1}, {"credits": 2}, {"credits": 3}, {"credits": 5}, {"credits": 1}, {"credits": 2}, {"credits": 3}, {"credits": 5}]}]})");
}

REGISTER_DIALOG_SAMPLE("race_to_riches_map_vault", [](GameTest& game) {
    startRaceOn(game, "vault");
    // Without a milestone the map opens just to be looked at: no token flies and no stop pays.
    RaceToRichesMapDialog::showDialog(nullptr, false, "");
});
REGISTER_DIALOG_SAMPLE("race_to_riches_map_carnival", [](GameTest& game) {
    startRaceOn(game, "carnival");
    RaceToRichesMapDialog::showDialog(nullptr, false, "");
});
REGISTER_DIALOG_SAMPLE("race_to_riches_game_vault", [](GameTest& game) {
    startRaceOn(game, "vault");
    givePickGame();
    RaceToRichesGame::showDialog();
});
REGISTER_DIALOG_SAMPLE("race_to_riches_game_carnival", [](GameTest& game) {
    startRaceOn(game, "carnival");
    givePickGame();
    RaceToRichesGame::showDialog();
});
REGISTER_DIALOG_SAMPLE("race_to_riches_motd_vault", [](GameTest& game) {
    startRaceOn(game, "vault");
    RaceToRichesMOTDDialog::showDialog("");
});
REGISTER_DIALOG_SAMPLE("race_to_riches_motd_carnival", [](GameTest& game) {
    startRaceOn(game, "carnival");
    RaceToRichesMOTDDialog::showDialog("");
});

} // namespace

} // namespace casino

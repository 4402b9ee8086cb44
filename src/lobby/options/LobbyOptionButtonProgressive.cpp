/*
 * Binds a tile's label to its machine's first jackpot, after the base setup and a refresh have
 * run.
 */
#include "lobby/options/LobbyOptionButtonProgressive.h"

#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/ProgressiveJackpot.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonProgressive, LobbyOptionButtonLockable);

void LobbyOptionButtonProgressive::describe(Description<LobbyOptionButtonProgressive>& type)
{
    type.field("jackpotSdfText", &LobbyOptionButtonProgressive::jackpotSdfText);
}

void LobbyOptionButtonProgressive::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonLockable::setup(newOption, newPage, width, height);
    refresh();
    setupLabels();
}

void LobbyOptionButtonProgressive::setupLabels()
{
    // Further jackpots are not shown. A tile without a label stops at the first test, and a
    // machine without jackpots leaves the label unbound; otherwise a game is required.
    if (jackpotSdfText && !game()->progressiveJackpots.empty())
        game()->progressiveJackpots[0]->registerLabel(jackpotSdfText);
}

} // namespace casino

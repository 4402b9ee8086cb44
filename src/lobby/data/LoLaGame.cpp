/*
 * Turns the layout file's active_games entries into LoLaGame objects and hangs each on the
 * LobbyGame with the same key. The catalogue and the lobbies must be filled first: an entry whose
 * machine is unknown is skipped, and the displays that read() adds look up their lobby by key. The
 * VIP pass comes last because it walks the displays that those entries have just put into the VIP
 * lobby.
 */
#include "lobby/data/LoLaGame.h"

#include "core/json/JSON.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LoLaLobbyDisplay.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Format.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"

namespace casino {

REGISTER_RESET(LoLaGame);

namespace {

template <typename Enum>
void readName(Enum& target, const std::string& text, const char* what)
{
    // The text is raised to upper case first, so the file may write names in either case. An
    // unknown name leaves the target at its default.
    if (const auto value = enumFromName<Enum>(toUpper(text)))
        target = *value;
    else
        logWarning(formatText("LoLaGame {0} {1} is invalid in data.", what, toUpper(text)));
}

} // namespace

void LoLaGame::populateAll(const Shared<JSON>& data)
{
    for (const Shared<JSON>& entry : data->getJsonArray("active_games")) {
        const Shared<LobbyGame> game = LobbyGame::find(entry->getString("game_key"));
        if (!game)
            continue;
        game->lolaGame = makeShared<LoLaGame>();
        // Set before read(), which needs the machine for its unlock level and, through the
        // displays, for its key.
        game->lolaGame->game = game;
        game->lolaGame->read(*entry);
        all.set(game->keyName, game->lolaGame);
    }
    if (!LoLaLobby::vip)
        return;

    // The VIP room's machines open by VIP level and have no features but their own.
    for (const auto& [key, display] : LoLaLobby::vip->gamesDict) {
        display->game->unlockMode = UnlockMode::UNLOCK_BY_LEVEL;
        if (!display->game->hasVIPFeature())
            display->game->feature = Feature::NONE;
    }
}

int LoLaGame::progressiveType() const
{
    // Relies on the three progressive features standing together in the enum, right after
    // BIG_SLICE. Subtracting BIG_SLICE numbers them from 1: STANDARD_PROGRESSIVE gives 5 - 4 = 1
    // and GIANT_PROGRESSIVE 7 - 4 = 3.
    const bool isProgressive = feature >= Feature::STANDARD_PROGRESSIVE && feature <= Feature::GIANT_PROGRESSIVE;
    return isProgressive ? static_cast<int>(feature) - static_cast<int>(Feature::BIG_SLICE) : 0;
}

void LoLaGame::read(const JSON& entry)
{
    rampOverride = entry.getString("ramp_override");
    wagerSetOverride = entry.getString("wager_set_override");
    isLevelLockedWithFeatures = entry.getBool("is_locked_with_feature");

    // The text may name a second mode after an arrow: "sneak_preview->coming_soon" sets unlockMode
    // to the first and sneakPreviewFallback to the second.
    const List<std::string> modes = split(entry.getString("unlock_mode", "none"), "->", EmptyParts::Drop);
    readName(unlockMode, modes.empty() ? "" : modes[0], "unlock_mode");
    if (modes.count() > 1)
        readName(sneakPreviewFallback, modes[1], "sneakPreviewFallback");
    readName(feature, entry.getString("extra_feature", "none"), "extra_feature");

    // There is one sneak preview slot. The first entry in file order whose machine lies above the
    // player's level takes it, and later ones leave it alone.
    if (unlockMode == UnlockMode::SNEAK_PREVIEW && !LobbyGame::sneakPreviewGame
        && LobbyGame::playerLevel() < game->unlockLevel())
        LobbyGame::sneakPreviewGame = game;
    LoLaLobbyDisplay::addAll(entry, this, nullptr);
}

} // namespace casino

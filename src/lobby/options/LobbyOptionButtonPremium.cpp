/*
 * Derives a tile's chains, play plate and VIP caption from its machine's state. It does so once,
 * after the base setup, and this class updates them nowhere else.
 */
#include "lobby/options/LobbyOptionButtonPremium.h"

#include "core/scene/SafeSet.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonPremium, LobbyOptionButtonActive);

void LobbyOptionButtonPremium::describe(Description<LobbyOptionButtonPremium>& type)
{
    type.field("premiumLocks", &LobbyOptionButtonPremium::premiumLocks)
        .field("playPlate", &LobbyOptionButtonPremium::playPlate)
        .field("vipLevelLabel", &LobbyOptionButtonPremium::vipLevelLabel);
}

void LobbyOptionButtonPremium::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonActive::setup(newOption, newPage, width, height);
    // The option must have a game with an xp record, as neither is checked.
    const Shared<GameExperience> xp = game()->xp;
    // Either sign is enough: a machine unlocked in the game counts as played even at 0 spins.
    const bool wasPlayed = xp->didUnlockInGame || xp->spinCount > 0;
    // Chains and plate can show together: an unlocked machine with 0 spins and didUnlockInGame
    // false has both.
    SafeSet::sceneObjectListActive(premiumLocks, !wasPlayed || !game()->isUnlocked);
    SafeSet::sceneObjectActive(playPlate, game()->isUnlocked);
    // "VIP only" alone leaves a player of a lower VIP level to guess how far the machine is.
    if (vipLevelLabel) {
        const Shared<VIPLevel>& level = game()->vipLevel;
        // A level with an empty name would leave a gap in the text, so it gets the general
        // wording.
        vipLevelLabel->setText(level && !level->name.empty()
                ? Localize::textUpper("lobby_vip_level_only_{0}", level->name)
                : Localize::textUpper("lobby_vip_only"));
    }
}

} // namespace casino

#include "lobby/options/LobbyOptionButtonPremium.h"

#include "core/scene/SafeSet.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonPremium, LobbyOptionButtonActive);

void LobbyOptionButtonPremium::describe(Description<LobbyOptionButtonPremium>& type)
{
    type.field("premiumLocks", &LobbyOptionButtonPremium::premiumLocks)
        .field("playPlate", &LobbyOptionButtonPremium::playPlate);
}

void LobbyOptionButtonPremium::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonActive::setup(newOption, newPage, width, height);
    const Shared<GameExperience> xp = game()->xp;
    const bool wasPlayed = xp->didUnlockInGame || xp->spinCount > 0;
    SafeSet::sceneObjectListActive(premiumLocks, !wasPlayed || !game()->isUnlocked);
    SafeSet::sceneObjectActive(playPlate, game()->isUnlocked);
}

} // namespace casino

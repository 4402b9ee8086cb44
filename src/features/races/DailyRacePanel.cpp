/*
 * Fills one leaderboard row from a member and a rank, then styles it. The styling only departs
 * from the template's look and never restores it, so a row that has been gold or blue cannot be
 * reused for another racer.
 */
#include "features/races/DailyRacePanel.h"

#include "core/scene/colors/CommonColor.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/races/DailyRace.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(DailyRacePanel, RuxoCoroutineBehaviour);

void DailyRacePanel::describe(Description<DailyRacePanel>& type)
{
    type.field("friendInfo", &DailyRacePanel::friendInfo)
        .field("rankIcon", &DailyRacePanel::rankIcon)
        .field("firstPlaceIcon", &DailyRacePanel::firstPlaceIcon)
        .field("background", &DailyRacePanel::background)
        .field("border", &DailyRacePanel::border)
        .field("picFrame", &DailyRacePanel::picFrame)
        .field("goldPicFrame", &DailyRacePanel::goldPicFrame)
        .field("goldBackground", &DailyRacePanel::goldBackground)
        .field("firstPlaceMaterial", &DailyRacePanel::firstPlaceMaterial)
        .field("labelsToStyle", &DailyRacePanel::labelsToStyle);
}

// First place comes before ownership: a player who leads gets the gold row, not the blue one. A
// rank below 1 shows neither the rank icon nor the first place icon.
void DailyRacePanel::init(const Shared<SocialMember>& member, int rank)
{
    friendInfo->setMember(member);
    friendInfo->setRank(rank);
    rankIcon->setActive(rank > 1);
    firstPlaceIcon->setActive(rank == 1);
    if (rank == 1) {
        goldPicFrame->setActive(true);
        goldBackground->setActive(true);
        // The gold pieces replace the plain ones, so the plain ones are hidden rather than tinted.
        background->sceneObject()->setActive(false);
        border->sceneObject()->setActive(false);
        picFrame->sceneObject()->setActive(false);
        for (const Ref<RichText>& label : labelsToStyle)
            label->setSharedMaterial(firstPlaceMaterial);
    } else if (member && member == DailyRace::cachedRacers.userMember) {
        // Reached only when the row's member is the very object the race cache holds for the
        // player; an equal copy would not match. The null check keeps an empty row from matching a
        // cache without a user member.
        background->setColor(CommonColor::colorFromHex(OWN_BACKGROUND_COLOR));
        border->setColor(CommonColor::colorFromHex(OWN_FRAME_COLOR));
        picFrame->setColor(CommonColor::colorFromHex(OWN_FRAME_COLOR));
    }
}

} // namespace casino

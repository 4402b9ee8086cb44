/*
 * Changes the player shown in one row of the strip behind a fade. init is a coroutine that chooses
 * the background, waits for the row's turn, fades out, calls setMemberAndRank while nothing shows
 * and fades in again. The fader and the background have a tween each, run side by side over the
 * same time.
 */
#include "features/tournaments/TournamentsPlayerPanel.h"

#include "dialogs/scrollers/MasterFader.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(TournamentsPlayerPanel, RuxoCoroutineBehaviour);

void TournamentsPlayerPanel::describe(Description<TournamentsPlayerPanel>& type)
{
    type.field("friendInfo", &TournamentsPlayerPanel::friendInfo)
        .field("fader", &TournamentsPlayerPanel::fader)
        .field("background", &TournamentsPlayerPanel::background)
        .field("trophySprite", &TournamentsPlayerPanel::trophySprite)
        .field("spinToRankLabel", &TournamentsPlayerPanel::spinToRankLabel)
        .method("setFade", &TournamentsPlayerPanel::setFade)
        .method("setPlayerBackgroundFade", &TournamentsPlayerPanel::setPlayerBackgroundFade);
}

Routine TournamentsPlayerPanel::init(Shared<FacebookMember> member, int rank, int index)
{
    // An inactive background may still hold the alpha of an earlier fade; zeroing it before it is
    // activated keeps it from showing ahead of the fade-in.
    if (!background->sceneObject()->isActiveSelf())
        background->setAlpha(0);
    const int spriteRank = SpinPanelTournaments::getSpriteRank(member, rank);
    background->sceneObject()->setActive(spriteRank >= 1);
    if (spriteRank >= 1)
        background->setSpriteName(formatText("Rank Background {0} Stretchy", spriteRank));
    // Staggers the rows: index 0 has no delay and index 3 waits 0.3 seconds, then takes 0.35 + 0.5
    // + 0.35 more, about 1.5 in all.
    co_yield RuxoWaitForSeconds(static_cast<float>(index) * DELAY_BETWEEN_PANELS);
    co_yield StartCoroutine(fadeTo(0));
    setMemberAndRank(member, rank);
    co_yield RuxoWaitForSeconds(THROB_TIME);
    co_yield StartCoroutine(fadeTo(1));
}

Routine TournamentsPlayerPanel::fadeTo(float alpha)
{
    const TweenOptions linear{.time = FADE_TIME, .ease = Ease::Linear};
    Tween::value(sceneObject(), fader->alpha, alpha, {this, &TournamentsPlayerPanel::setFade}, linear);
    Tween::value(
        sceneObject(), background->alpha(), alpha, {this, &TournamentsPlayerPanel::setPlayerBackgroundFade}, linear);
    // The tweens run on their own, so this wait is what lets a caller continue only once their
    // time is up.
    co_yield RuxoWaitForSeconds(FADE_TIME);
}

void TournamentsPlayerPanel::setFade(float alpha)
{
    fader->setAlpha(alpha);
}

void TournamentsPlayerPanel::setPlayerBackgroundFade(float alpha)
{
    background->setAlpha(alpha);
}

void TournamentsPlayerPanel::setMemberAndRank(const Shared<FacebookMember>& member, int rank)
{
    friendInfo->setMember(member);
    friendInfo->setRank(rank);
    // A missing member counts as a score of 0, which blanks the place and hides the trophy.
    const int64_t score = member ? member->credits : 0;
    if (score == 0) {
        if (friendInfo->rankSdfText)
            friendInfo->rankSdfText->setText("");
        // The test for a member comes first: without it, an empty row would match a userMember
        // that is not set and invite nobody to spin.
        spinToRankLabel->setActive(member && member == Tournaments::cachedPlayers.userMember);
    } else {
        spinToRankLabel->setActive(false);
    }
    // A place the server left out has no trophy to show.
    const bool hasTrophy = rank >= 1 && rank <= 3 && score != 0;
    trophySprite->sceneObject()->setActive(hasTrophy);
    if (hasTrophy)
        trophySprite->setSpriteName(formatText("Rank Icon {0}", rank));
}

} // namespace casino

/*
 * Reveals one bell and dims it when it was not the pick, adding the label's shadow to what
 * CharacterStall greys. reveal() sets the look of the stars and the bell first, then starts the
 * animation and leaves the waiting to waitOutReveal().
 */
#include "games/downton01/Downton01Bell.h"

#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Downton01Bell, CharacterStall);

void Downton01Bell::describe(Description<Downton01Bell>& type)
{
    type.field("jackpotLabelShadow", &Downton01Bell::jackpotLabelShadow)
        .method("playPickMe", &Downton01Bell::playPickMe);
}

void Downton01Bell::grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle)
{
    CharacterStall::grayOut(grayedOutRevealStyle);
    UILabelStyler::restyle(jackpotLabelShadow, grayedOutRevealStyle);
}

Routine Downton01Bell::playPickMe()
{
    co_yield StartCoroutine(playPickMeState(PICKME_ANIM_NAME, PICK_ME_ANIM_LENGTH));
}

void Downton01Bell::grayOutStars(int starNumber)
{
    // Star sets are numbered from 1, so starNumber 3 uses starSets[2]; 0 or a number past the last
    // set changes nothing.
    if (!starSets.hasIndex(starNumber - 1) || !starSets[starNumber - 1])
        return;
    for (const Ref<Sprite>& star : starSets[starNumber - 1]->componentsInChildren<Sprite>(Include::Inactive)) {
        if (!star)
            logError("No Star Found.");
        else
            star->setColor({0.5f, 0.5f, 0.5f, 1});
    }
}

Routine Downton01Bell::reveal(
    std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle, int starNumber)
{
    _isRevealed = true;
    // The stars are greyed before showStars(), so a bell that was not picked does not show them in
    // full colour first. Include::Inactive lets the search find them while they are hidden.
    if (!isPick)
        grayOutStars(starNumber);
    showStars(starNumber);
    if (!isPick) {
        grayOut(grayedOutRevealStyle);
        setSparklesVisible(false);
    }
    if (revealAnim)
        revealAnim->play(animName);
    co_yield StartCoroutine(waitOutReveal(isPick, SPARKLE_DELAY_TIME, REVEAL_ANIMATION_LENGTH));
}

} // namespace casino

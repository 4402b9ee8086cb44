#include "games/downton01/Downton01Bell.h"

#include "core/routines/RuxoWaits.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Downton01Bell, RuxoCoroutineBehaviour);

namespace {

constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

} // namespace

void Downton01Bell::describe(Description<Downton01Bell>& type)
{
    type.field("characterSprites", &Downton01Bell::characterSprites)
        .field("sparkles", &Downton01Bell::sparkles)
        .field("revealAnim", &Downton01Bell::revealAnim)
        .field("starSets", &Downton01Bell::starSets)
        .field("jackpotLabel", &Downton01Bell::jackpotLabel)
        .field("jackpotLabelShadow", &Downton01Bell::jackpotLabelShadow)
        .method("playPickMe", &Downton01Bell::playPickMe);
}

void Downton01Bell::grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle)
{
    for (const Ref<Sprite>& sprite : characterSprites) {
        if (sprite)
            sprite->setColor(GREY);
    }
    UILabelStyler::restyle(jackpotLabel, grayedOutRevealStyle);
    UILabelStyler::restyle(jackpotLabelShadow, grayedOutRevealStyle);
}

void Downton01Bell::setSparklesVisible(bool isVisible)
{
    if (sparkles)
        sparkles->sceneObject()->setActive(isVisible);
}

Routine Downton01Bell::playPickMe()
{
    if (revealAnim)
        revealAnim->play(PICKME_ANIM_NAME);
    co_yield RuxoWaitForSeconds(PICK_ME_ANIM_LENGTH);
}

Routine Downton01Bell::reveal(
    std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle, int starNumber)
{
    _isRevealed = true;
    for (int i = 0; i < starSets.count(); ++i) {
        if (!starSets[i])
            continue;
        const bool isShown = i + 1 == starNumber;
        if (isShown && !isPick) {
            for (const Ref<Sprite>& star : starSets[i]->componentsInChildren<Sprite>(Include::Inactive)) {
                if (!star)
                    logError("No Star Found.");
                else
                    star->setColor(GREY);
            }
        }
        starSets[i]->setActive(isShown);
    }
    if (!isPick) {
        grayOut(grayedOutRevealStyle);
        setSparklesVisible(false);
    }
    if (revealAnim)
        revealAnim->play(animName);
    if (isPick) {
        co_yield RuxoWaitForSeconds(SPARKLE_DELAY_TIME);
        setSparklesVisible(true);
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH - SPARKLE_DELAY_TIME);
    } else {
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
    }
}

} // namespace casino

/*
 * Opens presents and lets their contents spring into view. resetBonusButtonElements restores
 * closed, white presents; revealButtonObject claims one, swaps the closed object for the opened
 * one, fills in the wild or the multiplier and then scales the sizer up. Grey is applied once, to
 * the sizer, for either kind of content, so whatever should turn grey must lie below it.
 */
#include "bonus/pools/LuckyElvesBonusPoolsComponent.h"

#include "bonus/pools/BonusPoolItem.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"

namespace casino {

REGISTER_COMPONENT(LuckyElvesBonusPoolsComponent, BaseBonusPoolsComponent);

namespace {

// A full reveal takes a little over 2 s: 0.5 s to open, 0.5 s to grow, one frame, and a hold of 1
// s.
constexpr float OPEN_WAIT = 0.5f;
constexpr float GROW_START = 0.1f;
constexpr float GROW_TIME = 0.5f;
constexpr float SHOW_WAIT = 1;

} // namespace

void LuckyElvesBonusPoolsComponent::PresentElements::describe(Description<PresentElements>& type)
{
    type.field("button", &PresentElements::button)
        .field("staticPresent", &PresentElements::staticPresent)
        .field("revealPresent", &PresentElements::revealPresent)
        .field("reindeer", &PresentElements::reindeer)
        .field("multiplier", &PresentElements::multiplier)
        .field("wild", &PresentElements::wild)
        .field("symbol", &PresentElements::symbol)
        .field("sizer", &PresentElements::sizer);
}

void LuckyElvesBonusPoolsComponent::describe(Description<LuckyElvesBonusPoolsComponent>& type)
{
    type.field("presents", &LuckyElvesBonusPoolsComponent::presents);
}

void LuckyElvesBonusPoolsComponent::resetBonusButtonElements()
{
    for (int i = 0; i < 3 && i < presents.count(); ++i) {
        const PresentElements& present = presents[i];
        setShown(present.reindeer, false);
        setShown(present.multiplier, false);
        setShown(present.wild, false);
        setShown(present.symbol, false);
        setShown(present.staticPresent, true);
        setShown(present.revealPresent, false);
        // The sizer's scale is not restored here; a reveal that runs through leaves it at full
        // size.
        tint(present.sizer, Color::white());
    }
}

void LuckyElvesBonusPoolsComponent::playBonusStartSounds()
{
    Audio::play(Random::range(0, 2) == 0 ? "GEPickOne" : "BEPickAPresent");
}

Routine LuckyElvesBonusPoolsComponent::revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected)
{
    // Claiming the object before the first wait stops a second call from opening the same present
    // midway.
    if (!takeObject(index, poolItem) || !presents.hasIndex(index)) {
        logError(formatText("Trying to open the same casket twice: {0}", index));
        co_return;
    }
    const PresentElements present = presents[index];
    setShown(present.staticPresent, false);
    setShown(present.revealPresent, true);
    co_yield RuxoWaitForSeconds(OPEN_WAIT);

    const Content content = contentOf(poolItem);
    if (selected)
        playPickedSounds("PresentRevealContentsHol02", content, "SCOhHOThatsWild", "BEWoahNellie");
    if (content == Content::Wild) {
        showSourcePicture(present.symbol, "Can't find image for hol02 wild symbol: ");
        setShown(present.symbol, true);
        setShown(present.wild, true);
    } else if (content == Content::Multiplier) {
        // True even for an unpicked present: its grey comes from tinting the sizer below, and
        // showMultiplier does not read the flag.
        showMultiplier(index, MULTIPLIER_SPRITE_FORMAT, true, poolItem->multiplier);
    }

    // Without a sizer the reveal ends at once: the contents are already up, but there is no grey,
    // growth or hold.
    if (!present.sizer)
        co_return;
    present.sizer->transform()->setLocalScale(Vec3{GROW_START, GROW_START, 1});
    if (!selected)
        tint(present.sizer, Color::grey());
    // The elastic ease swings past full size before it settles, which gives the bounce.
    Tween::scaleTo(present.sizer, Vec3::one(), {.time = GROW_TIME, .ease = Ease::OutElastic});
    co_yield RuxoWaitForSeconds(GROW_TIME);
    // The extra frame leaves room for the tween's last step, so that it does not overwrite the
    // exact scale set next.
    co_yield nextFrame;
    present.sizer->transform()->setLocalScale(Vec3::one());
    co_yield RuxoWaitForSeconds(SHOW_WAIT);
}

void LuckyElvesBonusPoolsComponent::showMultiplier(int index, std::string spriteFormat, bool selected, int multiplier)
{
    const PresentElements& present = presents[index];
    showMultiplierBadge(present.reindeer, present.multiplier, spriteFormat, multiplier);
}

} // namespace casino

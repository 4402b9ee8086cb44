/*
 * Stages the pick of a casket as hooks of the base class: clear the caskets, start the music, then
 * open one casket per call. revealButtonObject claims the object with takeObject, turns the lid,
 * asks contentOf what to show and ends after a fixed hold. A reveal leaves tint, saturation, lid
 * angle and visibility changed, and resetBonusButtonElements puts them back, so a new effect in
 * one needs its counterpart in the other.
 */
#include "bonus/pools/GravennaBonusPoolsComponent.h"

#include "bonus/pools/BonusPoolItem.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"

namespace casino {

REGISTER_COMPONENT(GravennaBonusPoolsComponent, BaseBonusPoolsComponent);

namespace {

constexpr float LID_OPEN_DEGREES = 140;
// The lid turns for 1 s, but the contents appear after 0.5 s and grow for 0.5 s, so both come to
// rest together, 1 s in. The hold of 1.5 s runs from the moment the contents appear and ends the
// reveal at 2 s.
constexpr float LID_TIME = 1;
constexpr float OPEN_WAIT = 0.5f;
constexpr float GROW_START = 0.01f;
constexpr float GROW_TIME = 0.5f;
constexpr float SHOW_WAIT = 1.5f;

} // namespace

void GravennaBonusPoolsComponent::CasketElements::describe(Description<CasketElements>& type)
{
    type.field("button", &CasketElements::button)
        .field("casket", &CasketElements::casket)
        .field("renderer", &CasketElements::renderer)
        .field("casketHinge", &CasketElements::casketHinge)
        .field("ghost", &CasketElements::ghost)
        .field("multiplier", &CasketElements::multiplier)
        .field("wild", &CasketElements::wild)
        .field("symbol", &CasketElements::symbol)
        .field("sizer", &CasketElements::sizer);
}

void GravennaBonusPoolsComponent::describe(Description<GravennaBonusPoolsComponent>& type)
{
    type.field("caskets", &GravennaBonusPoolsComponent::caskets);
}

void GravennaBonusPoolsComponent::resetBonusButtonElements()
{
    // Stops at three objects or at the end of a shorter list, so a template with fewer caskets is
    // no error.
    for (int i = 0; i < 3 && i < caskets.count(); ++i) {
        const CasketElements& casket = caskets[i];
        setShown(casket.ghost, false);
        setShown(casket.multiplier, false);
        setShown(casket.wild, false);
        setShown(casket.symbol, false);
        if (casket.casketHinge)
            casket.casketHinge->transform()->setLocalEulerAngles(Vec3::zero());
        if (casket.sizer)
            casket.sizer->transform()->setLocalScale(Vec3::one());
        // Undoes the grey of an unpicked reveal. A part that is not set goes in as null, so tint
        // has to accept null.
        for (const Ref<SceneObject>& part :
            {casket.ghost, casket.multiplier ? casket.multiplier->sceneObject() : nullptr,
                casket.wild ? casket.wild->sceneObject() : nullptr,
                casket.symbol ? casket.symbol->sceneObject() : nullptr})
            tint(part, Color::white());
        if (casket.renderer)
            casket.renderer->material()->setFloat("_Saturation", 0);
    }
}

void GravennaBonusPoolsComponent::playBonusStartSounds()
{
    Audio::playMusic("GravennaPickACoffinBG", Audio::DEFAULT_MUSIC_FADEOUT, 0, false);
    Audio::play("GVPickCoffinVO");
}

Routine GravennaBonusPoolsComponent::revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected)
{
    // takeObject comes before the first wait, so a second call for this casket fails even while
    // the first is still opening. It also precedes the index check: an index without a casket is
    // used up all the same.
    if (!takeObject(index, poolItem) || !caskets.hasIndex(index)) {
        logError(formatText("Trying to open the same casket twice: {0}", index));
        co_return;
    }
    // A copy, since a reference into the list would dangle if the list changed during the waits
    // below.
    const CasketElements casket = caskets[index];
    if (!selected && casket.renderer)
        casket.renderer->material()->setFloat("_Saturation", -1);
    if (casket.casketHinge)
        Tween::rotateTo(casket.casketHinge, Vec3{0, LID_OPEN_DEGREES, 0},
            {.time = LID_TIME, .ease = Ease::InOutQuad, .local = true});
    co_yield RuxoWaitForSeconds(OPEN_WAIT);

    const Content content = contentOf(poolItem);
    if (selected)
        playPickedSounds("RevealWildGravenna", content, "GVWildVO", "GVMultiplierVO");
    if (content == Content::Wild) {
        showSourcePicture(casket.symbol, "Can't find image for gravenna01 wild symbol: ");
        setShown(casket.symbol, true);
        setShown(casket.wild, true);
        if (!selected) {
            tint(casket.wild ? casket.wild->sceneObject() : nullptr, Color::grey());
            tint(casket.symbol ? casket.symbol->sceneObject() : nullptr, Color::grey());
        }
    } else if (content == Content::Multiplier) {
        showMultiplier(index, MULTIPLIER_SPRITE_FORMAT, selected, poolItem->multiplier);
    }

    // Squeezed in width only, from a hundredth to full. No wait lies between showing the parts and
    // this, so they are not drawn at full width first.
    if (casket.sizer) {
        casket.sizer->transform()->setLocalScale(Vec3{GROW_START, 1, 1});
        Tween::scaleTo(casket.sizer, Vec3::one(), {.time = GROW_TIME});
    }
    co_yield RuxoWaitForSeconds(SHOW_WAIT);
}

void GravennaBonusPoolsComponent::showMultiplier(int index, std::string spriteFormat, bool selected, int multiplier)
{
    // The index is not checked here; revealButtonObject has done so before it calls.
    const CasketElements& casket = caskets[index];
    showMultiplierBadge(casket.ghost, casket.multiplier, spriteFormat, multiplier);
    if (!selected) {
        tint(casket.ghost, Color::grey());
        tint(casket.multiplier ? casket.multiplier->sceneObject() : nullptr, Color::grey());
    }
}

} // namespace casino

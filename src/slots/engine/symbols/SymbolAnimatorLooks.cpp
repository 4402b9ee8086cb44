// A symbol's wild overlay, effects, fades and drawing order.

#include "core/scene/CommonMaterial.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"

namespace casino {

namespace {

constexpr const char* WILD_OVERLAY_NAME = "Wild Overlay";
constexpr Vec3 WILD_OVERLAY_POSITION{0, 0, -0.02f};
// Twice as far along z as the wild overlay, which keeps the effect and the overlay from sharing a
// plane.
constexpr Vec3 VFX_POSITION{0, 0, -0.04f};
/// An effect that no animation ends goes after this long.
constexpr float VFX_SECONDS = 2;

// Each setter keeps the alpha its part had at capture and multiplies that by the level, so a part
// at 0.5 under a level of 0.4 gets 0.2, however many levels came before.
template <typename Text>
void addAlphasOf(const Component& root, List<Delegate<void(float)>>& parts)
{
    for (const Ref<Text>& part : root.componentsInChildren<Text>(Include::Inactive))
        parts.emplace_back(part, [part, alpha = part->alpha()](float level) { part->setAlpha(alpha * level); });
}

} // namespace

// A symbol object takes precedence over the static renderer, so the two don't show together. The
// skinned renderer goes off in either case, and showFinerMesh(true) has to be called again to
// bring it back.
void SymbolAnimator::showArt(bool show)
{
    if (symbolObject)
        symbolObject->setActive(show);
    if (staticRenderer)
        staticRenderer->setEnabled(show && !symbolObject);
    if (skinnedRenderer)
        skinnedRenderer->setEnabled(false);
}

void SymbolAnimator::showFinerMesh(bool show)
{
    // The swap needs both renderers. It is refused while a wild hides the symbol, since enabling
    // either renderer would bring the art back under the overlay.
    if (!skinnedRenderer || !staticRenderer || symbolObject || (m_isWildShowing && wildHidesSymbol))
        return;
    skinnedRenderer->setEnabled(show);
    staticRenderer->setEnabled(!show);
}

void SymbolAnimator::showWild()
{
    isWildShownForWin = false;
    if (!wildOverlay)
        createWildOverlay();
    m_isWildShowing = true;
    // With neither a template nor a texture there is no overlay. The wild still counts as showing,
    // but the art stays visible, so the cell is not left blank.
    if (!wildOverlay)
        return;

    wildOverlay->setActive(true);
    if (wildHidesSymbol)
        showArt(false);
}

// An allowed template wins over the texture. The overlay hangs from the scaling part if there is
// one, so that it follows that part's scale. With no source, wildOverlay stays null and the next
// showWild() tries again.
void SymbolAnimator::createWildOverlay()
{
    const Ref<Transform> holder = scalingSymbolPart ? scalingSymbolPart->transform() : transform();
    if (wildOverlaySceneObjectTemplate && !disableWildOverlaySceneObject) {
        // Named as the texture's overlay is, so that either is found the same way.
        wildOverlay = instantiate(wildOverlaySceneObjectTemplate, holder);
        wildOverlay->setName(WILD_OVERLAY_NAME);
    } else if (wildTexture) {
        wildOverlay = SceneObject::create(WILD_OVERLAY_NAME, holder);
        wildOverlay->addComponent<MeshRenderer>()->material()->setMainTexture(wildTexture);
    } else {
        return;
    }
    wildOverlay->transform()->setLocalPosition(WILD_OVERLAY_POSITION);
    // Done last and through all descendants, as a template may bring layers of its own.
    CommonSceneObject::setLayerRecursively(wildOverlay, sceneObject()->layer());
}

void SymbolAnimator::hideWild()
{
    // Without a wild showing this must do nothing, or showArt(true) would bring up art that was
    // hidden for another reason. The overlay is only deactivated, and the next showWild() uses it
    // again.
    if (!std::exchange(m_isWildShowing, false))
        return;
    if (wildOverlay)
        wildOverlay->setActive(false);
    showArt(true);
}

void SymbolAnimator::playVfx(bool shouldRenderAboveAll)
{
    // The new effect is made and stored before the old one is destroyed, so one symbol holds at
    // most one effect here. With no template the old effect still goes and vfxObject becomes null.
    destroy(std::exchange(vfxObject, createVfx(transform(), shouldRenderAboveAll)));
    if (!m_isAnimating)
        destroy(vfxObject, VFX_SECONDS);
}

// The holder is a sibling of the symbol with the same local pose, so the effect does not follow
// the symbol's later moves or its deactivation. It isn't kept in vfxObject: the caller has to
// destroy it. It comes back even when there is no effect to put in it.
Ref<SceneObject> SymbolAnimator::playVfxOnTempSceneObject(bool shouldRenderAboveAll)
{
    const Ref<SceneObject> holder = SceneObject::create("VFX Object", transform()->parent());
    holder->setLayer(sceneObject()->layer());
    holder->transform()->setLocalPosition(transform()->localPosition());
    holder->transform()->setLocalScale(transform()->localScale());
    holder->transform()->setLocalRotation(transform()->localRotation());
    createVfx(holder->transform(), shouldRenderAboveAll);
    return holder;
}

Ref<SceneObject> SymbolAnimator::createVfx(const Ref<Transform>& parent, bool shouldRenderAboveAll) const
{
    if (!info->vfxTemplate)
        return nullptr;

    const Ref<SceneObject> effect = instantiate(info->vfxTemplate, parent);
    effect->transform()->setLocalPosition(VFX_POSITION);
    CommonSceneObject::setLayerRecursively(
        effect, shouldRenderAboveAll ? Layers::ID_SLOT_OVERLAY : sceneObject()->layer());
    effect->setActive(true);
    return effect;
}

Routine SymbolAnimator::fadeSymbolOutOverTime(float duration)
{
    return fadeTo(0, duration);
}

Routine SymbolAnimator::fadeSymbolInOverTime(float duration)
{
    return fadeTo(1, duration);
}

void SymbolAnimator::fadeSymbolOutImmediate()
{
    haltFade();
    setFadeLevel(0);
}

void SymbolAnimator::fadeSymbolInImmediate()
{
    haltFade();
    setFadeLevel(1);
}

// A running fadeTo() compares this number with its own and stops at its next check, without
// setting its final level.
void SymbolAnimator::haltFade()
{
    ++fadeNumber;
}

// Starts from the level an earlier fade has reached, so taking over from it causes no jump. From
// 0.6 to 0 over 0.5 seconds, the level is 0.3 after 0.25 seconds.
Routine SymbolAnimator::fadeTo(float level, float duration)
{
    const int ownNumber = ++fadeNumber;
    const auto isCurrent = [&] { return !isDestroyed() && fadeNumber == ownNumber; };
    const float startLevel = fade ? fade->level : 1;

    for (float elapsed = 0; elapsed < duration && isCurrent(); elapsed += Time::delta()) {
        setFadeLevel(mix(startLevel, level, elapsed / duration));
        co_yield nextFrame;
    }
    // The loop ends before the blend reaches its end, so the exact level is set here. A duration
    // of 0 skips the loop and comes straight to this line.
    if (isCurrent())
        setFadeLevel(level);
}

// The captured alphas exist only while the symbol is below full level. They are taken on the first
// drop, when the parts still have their own alphas; capturing again in mid fade would take dimmed
// values for the originals. At 1 they are restored and let go, so that the next fade captures
// afresh.
void SymbolAnimator::setFadeLevel(float level)
{
    if (!fade && level >= 1)
        return;
    if (!fade)
        fade = captureAlphas();

    fade->level = level;
    for (const auto& setLevel : fade->parts)
        setLevel(level);
    if (level >= 1)
        fade.reset();
}

SymbolAnimator::Fade SymbolAnimator::captureAlphas() const
{
    Fade captured;
    for (const auto& part : artMaterials()) {
        if (!CommonMaterial::canAlphaMaterial(part))
            continue;
        const float alpha = CommonMaterial::getAlphaOnMaterial(part);
        captured.parts.emplace_back(
            [part, alpha](float level) { CommonMaterial::setAlphaOnMaterial(part, alpha * level); });
    }
    addAlphasOf<Widget>(*this, captured.parts);
    addAlphasOf<RichText>(*this, captured.parts);
    return captured;
}

// Inactive children count too, so a hidden overlay or mesh has the right alpha and queue when it
// is shown later.
List<Shared<Material>> SymbolAnimator::artMaterials() const
{
    List<Shared<Material>> materials;
    for (const Ref<Renderer>& renderer : componentsInChildren<Renderer>(Include::Inactive))
        materials.append(renderer->materials());
    return materials;
}

int SymbolAnimator::getBaseRenderLevel() const
{
    return BASE_RENDER_LEVEL;
}

// Shifts each queue by the same amount, which keeps the parts' order among themselves. Repeated
// calls add up, whereas changeRenderQueue() puts all parts on one queue.
void SymbolAnimator::addRenderQueue(int amount)
{
    const List<Shared<Material>> materials = artMaterials();
    if (materials.empty())
        logWarning("SymbolAnimator.addRenderQueue(): " + sceneObject()->name() + " has no material.");
    for (const auto& part : materials)
        setRenderQueue(part, part->renderQueue() + amount);
}

void SymbolAnimator::changeRenderQueue(int queue)
{
    for (const auto& part : artMaterials())
        setRenderQueue(part, queue);
}

void SymbolAnimator::setRenderQueue(const Shared<Material>& part, int queue)
{
    // Only the first change records the queue: going from 3000 to 3010 and then 3020 leaves 3000
    // on record.
    if (!originalQueues.contains(part))
        originalQueues.add(part, part->renderQueue());
    part->setRenderQueue(queue);
}

} // namespace casino

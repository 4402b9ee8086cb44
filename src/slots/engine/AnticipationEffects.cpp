/*
 * Puts a glow over a reel that may complete a bonus, keeping one object for each pairing of
 * template and layer and reusing it. Showing picks a template, switches off what the layer showed
 * before, then moves the pooled object under the reel root and switches it on. The reel key stored
 * in the entry is how hiding finds it again; hidden entries stay in the list.
 */
#include "slots/engine/AnticipationEffects.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/templates/Description.h"
#include "platform/templates/Templates.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {
constexpr Vec3 IN_FRONT_OF_SYMBOLS{0, 0, -1};
}

REGISTER_COMPONENT(AnticipationEffects, Component);

void AnticipationEffects::describe(Description<AnticipationEffects>& type)
{
    type.field("standardTemplate", &AnticipationEffects::standardTemplate)
        .field("reelTemplates", &AnticipationEffects::reelTemplates)
        .field("featureTemplates", &AnticipationEffects::featureTemplates);
}

void AnticipationEffects::show(int reelKey, int layer, int reelIndex, const std::string& featureName, const Area& area)
{
    // A feature's template wins over the reel's own, and the plain glow comes last. Here own stays
    // null only for the plain glow, which is what selects the scaling further down.
    const Ref<SceneObject> feature = featureTemplates.valueOr(featureName);
    const Ref<SceneObject> own = feature ? feature : ownTemplateFor(reelIndex);
    const Ref<SceneObject> original = own ? own : Templates::load(PLAIN_GLOW_PATH);
    if (!original)
        return;

    // A layer anticipates one reel at a time.
    for (const Effect& other : effects) {
        if (other.layer == layer && other.object)
            other.object->setActive(false);
    }

    Effect& effect = effectOf(original, layer);
    effect.reelKey = reelKey;
    effect.isFeature = static_cast<bool>(feature);

    const auto game = component<ReelGame>();
    // A set adjustment replaces the forward offset instead of adding to it: {0, 2, 0} with centerY
    // 1 gives {0, 3, 0}, not {0, 3, -1}. The flag lets a zero adjustment count as set.
    const bool isAdjusted =
        game->allowPositionAdjustmentToBeVectorZero || game->anticipationPositionAdjustment != Vec3::zero();
    const Ref<Transform> placed = effect.object->transform();
    placed->setParent(area.root->transform(), Keep::Local);
    placed->setLocalPosition(
        Vec3{0, area.centerY, 0} + (isAdjusted ? game->anticipationPositionAdjustment : IN_FRONT_OF_SYMBOLS));
    if (!own) {
        placed->setLocalScale({area.width, area.height, 1});
        CommonSceneObject::setLayerRecursively(effect.object, area.root->layer());
    }
    // Comes last because the loop above may have switched off this same pooled object.
    effect.object->setActive(true);
}

void AnticipationEffects::hide(int reelKey)
{
    for (const Effect& effect : effects) {
        if (effect.reelKey == reelKey && effect.object)
            effect.object->setActive(false);
    }
}

void AnticipationEffects::hideAll()
{
    for (const Effect& effect : effects)
        hide(effect.reelKey);
}

Ref<SceneObject> AnticipationEffects::featureObject() const
{
    for (const Effect& effect : effects) {
        if (effect.isFeature && effect.object && effect.object->isActiveSelf())
            return effect.object;
    }
    return nullptr;
}

Ref<SceneObject> AnticipationEffects::ownTemplateFor(int reelIndex) const
{
    // A short list or an empty entry falls back to the standard template, which may itself be
    // null.
    return reelTemplates.hasIndex(reelIndex) && reelTemplates[reelIndex] ? reelTemplates[reelIndex] : standardTemplate;
}

// An entry whose object is gone no longer matches, so a new one is made.
AnticipationEffects::Effect& AnticipationEffects::effectOf(const Ref<SceneObject>& original, int layer)
{
    for (Effect& effect : effects) {
        if (effect.original == original && effect.layer == layer && effect.object)
            return effect;
    }
    return effects.emplace_back(
        Effect{.original = original, .object = instantiate(original, transform()), .layer = layer});
}

} // namespace casino

/*
 * Records the alphas of an object's materials, widgets and text, puts them back at once or over
 * time, and fades objects or a line between given values. A record has to be taken before the
 * alphas are changed, and its entries are found again by the very material they were taken from.
 * The routines collect their targets once, then set a new value and yield each frame. Restoring
 * several kinds or objects starts one routine for each on the shared RoutineRunner, so that they
 * run side by side.
 */
#include "core/scene/CommonSceneObject.h"

#include "core/Common.h"
#include "core/math/CommonMath.h"
#include "core/scene/AlphaRestoreData.h"
#include "core/scene/CommonMaterial.h"
#include "core/scene/WidgetAlphas.h"
#include "core/text/SdfTextFunctions.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"

namespace casino {

namespace {

// Inactive renderers are included, so hidden parts are recorded and restored too. Materials that
// cannot take an alpha are dropped, which keeps them out of both steps.
List<Shared<Material>> alphaMaterialsUnder(const Ref<SceneObject>& object)
{
    List<Shared<Material>> materials;
    for (const Ref<Renderer>& renderer : object->componentsInChildren<Renderer>(Include::Inactive))
        materials.append(renderer->materials());
    std::erase_if(
        materials, [](const Shared<Material>& material) { return !CommonMaterial::canAlphaMaterial(material); });
    return materials;
}

// Scales each recorded alpha by `fraction`: a recorded 0.8 at 0.5 becomes 0.4, so differences
// between materials are kept in proportion. A material without a record is not touched.
void applyRecordedAlphas(
    const List<Shared<Material>>& materials, const CommonSceneObject::MaterialAlphaMap& alphaMap, float fraction)
{
    for (const Shared<Material>& material : materials) {
        if (const float* recorded = alphaMap.find(material))
            CommonMaterial::setAlphaOnMaterial(material, *recorded * fraction);
    }
}

/// What is showing under some objects when a fade begins.
class FadeTargets {
public:
    // Collects the targets once, so something added below the objects during the fade does not
    // take part. Null objects are skipped.
    explicit FadeTargets(const CommonSceneObject::Objects& objects)
    {
        for (const Ref<SceneObject>& object : objects) {
            if (!object)
                continue;
            m_widgets.append(object->componentsInChildren<Widget>());
            m_labels.append(object->componentsInChildren<RichText>());
            m_renderers.append(object->componentsInChildren<Renderer>());
        }
    }

    // Uses the overloads that take lists, which spares a walk of the trees on each frame. Every
    // target gets the same alpha, whatever it had before.
    void setAlpha(float alpha) const
    {
        CommonSceneObject::alphaSceneObject(m_renderers, alpha);
        CommonSceneObject::alphaUISceneObject(m_widgets, m_labels, alpha);
    }

private:
    List<Ref<Widget>> m_widgets;
    List<Ref<RichText>> m_labels;
    List<Ref<Renderer>> m_renderers;
};

void setLook(LineRenderer& line, Color color, float width)
{
    line.setColors(color, color);
    line.setWidth(width, width);
}

} // namespace

// The key is the material itself, so a renderer that is given another material after the recording
// finds no entry on restoring.
CommonSceneObject::MaterialAlphaMap CommonSceneObject::getAlphaValueMapForSceneObject(Object sceneObject)
{
    MaterialAlphaMap map;
    for (const Shared<Material>& material : alphaMaterialsUnder(sceneObject))
        map[material] = CommonMaterial::getAlphaOnMaterial(material);
    return map;
}

void CommonSceneObject::restoreAlphaValuesToSceneObjectFromMap(Object sceneObject, const MaterialAlphaMap& alphaMap)
{
    applyRecordedAlphas(alphaMaterialsUnder(sceneObject), alphaMap, 1);
}

Routine CommonSceneObject::restoreAlphaValuesToSceneObjectFromMapOverTime(
    Ref<SceneObject> sceneObject, MaterialAlphaMap alphaMap, float duration)
{
    // Collected before the first frame and used to the end, so the tree is walked once.
    const List<Shared<Material>> materials = alphaMaterialsUnder(sceneObject);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta();
        // The rise begins near zero and not at the present alpha. Over 2 seconds with a frame of
        // 0.5, a recorded 0.8 is first set to 0.2.
        applyRecordedAlphas(materials, alphaMap, elapsed / duration);
        co_yield nextFrame;
    }
    // The last step can pass the end, as 0.9 plus 0.2 does with a duration of 1, so the exact
    // recorded values are written here. A duration of zero skips the loop, and with it the
    // division, and restores at once.
    applyRecordedAlphas(materials, alphaMap, 1);
}

// Gathers separate records for materials, widgets and text labels, which
// fadeSceneObjectToOriginalAlpha needs together. A null object gives null.
Shared<AlphaRestoreData> CommonSceneObject::getAlphaRestoreDataForSceneObject(Object objectToMap)
{
    if (!objectToMap)
        return nullptr;
    auto data = makeShared<AlphaRestoreData>();
    data->materialAlphaMap = getAlphaValueMapForSceneObject(objectToMap);
    data->uiAlphaMap = WidgetAlphas::record(objectToMap);
    data->sdfTextLabelAlphaMap = SdfTextFunctions::getAlphaValueMapForSceneObject(objectToMap, false);
    return data;
}

CommonSceneObject::RestoreDataMap CommonSceneObject::getAlphaRestoreDataMapsForSceneObjects(
    const Objects& objectsToFade)
{
    RestoreDataMap map;
    for (Object object : objectsToFade) {
        // Leaving null objects out means that each entry has data, which the fades over this map
        // dereference.
        if (object)
            map[object] = getAlphaRestoreDataForSceneObject(object);
    }
    return map;
}

// Restores all three kinds within the call. `restoreData` must not be null.
void CommonSceneObject::fadeSceneObjectToOriginalAlpha(Object objectToFade, const Shared<AlphaRestoreData>& restoreData)
{
    restoreAlphaValuesToSceneObjectFromMap(objectToFade, restoreData->materialAlphaMap);
    WidgetAlphas::restore(objectToFade, restoreData->uiAlphaMap, 1);
    SdfTextFunctions::restoreAlphaValuesToSceneObjectFromMap(objectToFade, restoreData->sdfTextLabelAlphaMap, 1);
}

void CommonSceneObject::fadeSceneObjectsToOriginalAlpha(const RestoreDataMap& restoreDataMap)
{
    for (const auto& [object, restoreData] : restoreDataMap)
        fadeSceneObjectToOriginalAlpha(object, restoreData);
}

Routine CommonSceneObject::fadeSceneObjectToOriginalAlpha(
    Ref<SceneObject> objectToFade, Shared<AlphaRestoreData> restoreData, float fadeDuration)
{
    const Ref<RoutineRunner> runner = RoutineRunner::instance();
    // The three restoring routines are started together and run on the runner, not inside this
    // one. The material routine takes its map by value and so works on its own copy.
    runner->StartCoroutine(
        restoreAlphaValuesToSceneObjectFromMapOverTime(objectToFade, restoreData->materialAlphaMap, fadeDuration));
    runner->StartCoroutine(WidgetAlphas::restoreOverTime(objectToFade, restoreData->uiAlphaMap, fadeDuration));
    runner->StartCoroutine(SdfTextFunctions::restoreAlphaValuesToSceneObjectFromMapOverTime(
        objectToFade, restoreData->sdfTextLabelAlphaMap, fadeDuration));
    // Waits for the length of the fade by time; it does not ask whether the three have ended.
    co_yield RuxoWaitForSeconds(fadeDuration);
}

Routine CommonSceneObject::fadeSceneObjectsToOriginalAlpha(RestoreDataMap restoreDataMap, float fadeDuration)
{
    const Ref<RoutineRunner> runner = RoutineRunner::instance();
    List<Shared<RuxoCoroutine>> fades;
    // All fades start before the wait begins, so three objects at half a second each take about
    // half a second together.
    for (const auto& [object, restoreData] : restoreDataMap)
        fades.push_back(runner->StartCoroutine(fadeSceneObjectToOriginalAlpha(object, restoreData, fadeDuration)));
    // With nothing to fade the routine ends without waiting a frame.
    if (!fades.empty())
        co_yield runner->StartCoroutine(Common::waitForCoroutinesToEnd(fades));
}

Routine CommonSceneObject::fadeSceneObjectsTo(
    Objects objectsToFade, float startAlpha, float endAlpha, float fadeDuration, bool doEaseOutCubic)
{
    // The targets are fixed before the first alpha is set, and the object list is held by value
    // because the routine outlives the call.
    const FadeTargets targets(objectsToFade);
    float current = startAlpha;
    targets.setAlpha(current);
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Time::delta();
        // Reached only with a positive duration, so the division is sound. From 0 to 1 over 2
        // seconds, a first frame of 0.5 gives t = 0.25, which the linear form turns into an alpha
        // of 0.25.
        const float t = elapsed / fadeDuration;
        current = doEaseOutCubic ? CommonMath::easeOutCubic(startAlpha, endAlpha, t) : mix(startAlpha, endAlpha, t);
        targets.setAlpha(current);
        co_yield nextFrame;
    }
    // Writes the last value once more after the final yield, over anything that changed an alpha
    // during that frame.
    targets.setAlpha(current);
}

Routine CommonSceneObject::fadeLineRendererColorAndWidth(
    Ref<LineRenderer> lineRenderer, Color startColor, Color endColor, float startWidth, float endWidth, float time)
{
    // The line can be destroyed during a yield, so it is tested again before each use. As t grows
    // only after the yield, the first frame shows exactly the starting look.
    for (float t = 0; t < 1 && lineRenderer; t += Time::delta() / time) {
        setLook(*lineRenderer, mix(startColor, endColor, t), mix(startWidth, endWidth, t));
        co_yield nextFrame;
    }
    // The loop stops before showing t = 1, so the end look is set here, provided the line still
    // exists.
    if (lineRenderer)
        setLook(*lineRenderer, endColor, endWidth);
}

} // namespace casino

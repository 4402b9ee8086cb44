/*
 * Builds a slide from the label and image designs in its record, then watches whether it may stay.
 * On init, copies of two hidden templates are placed under elementsParent, one per design, and
 * labels showing the action's timer are remembered. From then on update checks the timer and the
 * slide's validity each frame, and refreshes the remembered labels once a second. Either check
 * failing ends the slide through deactivate, which runs at most once per panel.
 */
#include "features/promotions/carousel/CarouselPanelCustom.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "features/promotions/DoSomething.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "ui/text/SdfTextExtensionFunctions.h"

namespace casino {

REGISTER_COMPONENT(CarouselPanelCustom, CarouselPanelBase);

namespace {

bool isPictureName(const std::string& name)
{
    // Lowercased first, so "Banner.PNG" counts as a picture. A name without either ending, such as
    // "next_game", does not.
    const std::string lower = toLower(name);
    return lower.ends_with(".png") || lower.ends_with(".jpg");
}

} // namespace

void CarouselPanelCustom::describe(Description<CarouselPanelCustom>& type)
{
    type.field("elementsParent", &CarouselPanelCustom::elementsParent)
        .field("imageTemplate", &CarouselPanelCustom::imageTemplate)
        .field("labelTemplate", &CarouselPanelCustom::labelTemplate);
}

void CarouselPanelCustom::init()
{
    // The templates serve only as patterns; each copy is switched on when it is made.
    labelTemplate->setActive(false);
    imageTemplate->setActive(false);
    // Must be set before the labels are created, because createLabel remembers a timer label only
    // when there is a timer.
    timer = DoSomething::getTimer(data->action());
    if (data->textData) {
        for (int i = 0; i < data->textData->count(); ++i)
            createLabel(i);
    }
    createBackgroundImage();
    if (data->imageData) {
        for (int i = 0; i < data->imageData->count(); ++i)
            createImageFromData(i);
    }
    // The text is filled in at once, so the labels need not wait a second for their first refresh.
    if (!timerLabels.empty()) {
        updateTimerLabelText();
        textUpdateTimer = makeShared<GameTimer>(1);
    }
}

void CarouselPanelCustom::createLabel(int i)
{
    const Shared<JSON>& design = (*data->textData)[i];
    const Ref<SceneObject> copy = Widgets::addChild(elementsParent, labelTemplate);
    copy->setActive(true);
    const Ref<RichText> label = copy->component<RichText>();
    SdfTextExtensionFunctions::makeMaterialInstance(label);

    const std::string dataType = design->getString("data");
    const std::string key = design->getString("localization_key");
    const bool isAllCaps = design->getBool("is_all_caps");
    // The key and capitals flag are kept with the label, so updateTimerLabelText can rebuild its
    // text without the design.
    if (timer && dataType == "timer")
        timerLabels.push_back({label, {key, isAllCaps}});
    if (!dataType.empty())
        setLabelValue(label, key, dataType, isAllCaps);
    else
        label->setText(isAllCaps ? Localize::textUpper(key) : Localize::text(key));
    applyLabelDesignData(label, design);
}

void CarouselPanelCustom::setLabelValue(
    const Ref<RichText>& label, const std::string& locKey, const std::string& dataType, bool isAllCaps)
{
    const std::string value = getData(dataType);
    // With no key the value is the whole text; with one, the value takes the place of "{0}" in the
    // localized line.
    if (locKey.empty())
        label->setText(value);
    else if (locKey.find("{0}") != std::string::npos)
        label->setText(isAllCaps ? Localize::textUpper(locKey, value) : Localize::text(locKey, value));
}

void CarouselPanelCustom::updateTimerLabelText()
{
    for (const auto& [label, timerLabel] : timerLabels)
        setLabelValue(label, timerLabel.localizationKey, "timer", timerLabel.isAllCaps);
}

// Chooses the picture's path from url_override if the design has one, else from url. A name that
// is refused, or a value that is not there, takes the whole slide out, not just this picture.
void CarouselPanelCustom::createImageFromData(int i)
{
    const Shared<JSON>& design = (*data->imageData)[i];
    const Vec3 size(design->getFloat("width"), design->getFloat("height"), 1);
    const Vec3 position(design->getFloat("x"), design->getFloat("y"), design->getFloat("z"));
    const float rotation = design->getFloat("rotation");
    const std::string override = design->getString("url_override");
    std::string path;
    if (!override.empty()) {
        // A value of ours is a path as it stands; the file's own text is a name in the carousel's folder.
        path = getData(override);
        if (path.empty()) {
            // A value that is not there, such as the next machine's picture once every machine is open, leaves the
            // slide nothing to show: its own text is then the name of a value, not of a picture to fetch.
            if (!isPictureName(override))
                return pictureFailed();
            if (!CarouselData::isSafeResourceName(override)) {
                logWarning("Carousel Slide: refused the image name: " + override);
                return pictureFailed();
            }
            // As in loadCarouselImage, the folder is put in front unless the name already has it.
            path = override.starts_with(CAROUSEL_FOLDER) ? override : CAROUSEL_FOLDER + override;
        }
    } else {
        const std::string url = design->getString("url");
        if (!CarouselData::isSafeResourceName(url)) {
            logWarning("Carousel Slide: refused the image name: " + url);
            return pictureFailed();
        }
        path = formatText(NORMAL_CAROUSEL_IMAGE_URL, url);
    }
    createImage(path, size, position, rotation);
}

void CarouselPanelCustom::createImage(const std::string& url, Vec3 size, Vec3 position, float rotation)
{
    const Ref<SceneObject> copy = Widgets::addChild(elementsParent, imageTemplate);
    copy->setActive(true);
    // The design's size becomes the scale directly: a 914 by 234 picture is scaled to (914, 234,
    // 1).
    copy->transform()->setLocalScale(size);
    copy->transform()->setLocalPosition(position);
    copy->transform()->setLocalEulerAngles({0, 0, rotation});
    loadTexture(copy->component<Renderer>(), url);
}

void CarouselPanelCustom::applyImageDesignData(const Ref<Transform>& imageTransform, const Shared<JSON>& json)
{
    imageTransform->setLocalScale({json->getFloat("width"), json->getFloat("height"), 1});
    imageTransform->setLocalPosition({json->getFloat("x"), json->getFloat("y"), json->getFloat("z")});
    imageTransform->setLocalEulerAngles({0, 0, json->getFloat("rotation")});
}

void CarouselPanelCustom::update()
{
    if (didDeactivate)
        return;
    // The timer comes first, so a slide whose time is up leaves even if its action would still be
    // valid. An action without a timer relies on getIsValid alone.
    if (timer && timer->isExpired()) {
        timer = nullptr;
        deactivate();
    } else if (!data->getIsValid()) {
        deactivate();
    } else if (textUpdateTimer && textUpdateTimer->isExpired()) {
        updateTimerLabelText();
        // Restarted after each refresh, so the labels are rebuilt about once a second and not in
        // every frame.
        textUpdateTimer->startTimer(1);
    }
}

void CarouselPanelCustom::deactivate()
{
    // Set before the call, which rebuilds the carousel. Later updates of this panel then return at
    // once and cannot file the slide as inactive again.
    didDeactivate = true;
    data->deactivate();
}

} // namespace casino

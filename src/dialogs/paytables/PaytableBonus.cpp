/*
 * Fills one bonus entry of a pay-table page and fits its layout to the picture. `init` writes the
 * words at once and asks for the picture, which arrives later through `gamePicLoaded` or
 * `gamePicFailed`. Until then the icon stays hidden and the pieces stand where the template put
 * them. Once the picture is there, its proportions choose the layout, and the icon fades in.
 */
#include "dialogs/paytables/PaytableBonus.h"

#include "bonus/BonusGame.h"
#include "core/collections/Dict.h"
#include "dialogs/paytables/PaytableGlyphIndex.h"
#include "platform/base/Log.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/data/SlotResourceMap.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(PaytableBonus, RuxoCoroutineBehaviour);

void PaytableBonus::describe(Description<PaytableBonus>& type)
{
    type.field("icon", &PaytableBonus::icon)
        .field("title", &PaytableBonus::title)
        .field("description", &PaytableBonus::description)
        .field("wideLayout", &PaytableBonus::wideLayout);
}

void PaytableBonus::init(const std::string& gameKey, const std::string& bonusGameKey)
{
    const Shared<BonusGame> bonus = BonusGame::find(bonusGameKey);
    if (!bonus) {
        logError("Could not find BonusGame " + bonusGameKey + " in PaytableBonus.");
        return;
    }

    icon->sceneObject()->setActive(false);
    // An entry that is filled again may still lie in the wide layout. This first call also records
    // the template's places, before a wide picture can move the pieces.
    layOut(false);
    // A bonus without a picture of its own has nothing to look for, and its page shows only its words.
    if (!bonus->paytableImage.empty()) {
        // Folders of either slash and the part from the first dot on are dropped: "bonus/pick.png"
        // becomes "pick.png", then "pick", and "pick_paytable" is asked for.
        const std::string fileName = splitAny(bonus->paytableImage, "/\\").back();
        SlotResourceMap::createPaytableImage(gameKey, split(fileName, '.').front() + PAYTABLE_IMAGE_POSTFIX,
            {this, &PaytableBonus::gamePicLoaded}, {this, &PaytableBonus::gamePicFailed});
    }
    title->setText(bonus->name);
    description->setText(bonus->description);
}

void PaytableBonus::hide()
{
    sceneObject()->setActive(false);
}

void PaytableBonus::gamePicLoaded(std::string filename, Value texObject, Shared<Dict> data)
{
    // The icon was hidden in `init` and stays so when the loaded object is no texture.
    if (!texObject.is<Shared<Texture>>())
        return;
    const Shared<Texture>& picture = texObject.as<Shared<Texture>>();
    // A picture of 600 by 300 counts as wide, since 600 >= 2 * 300, while one of 590 by 300 does
    // not.
    layOut(picture->width() >= WIDE_PICTURE * picture->height());
    WidgetExt::applyUITexture(icon, picture);
    PaytableGlyphIndex::fadeIn(icon);
}

void PaytableBonus::layOut(bool isWide)
{
    if (!wideLayout)
        return;
    for (const Ref<SceneObject>& marker : wideLayout->children()) {
        const Ref<SceneObject> piece = sceneObject()->find(marker->name());
        // Markers are matched to pieces by name, so renaming a piece in the template without its
        // marker leaves it where it is in both layouts.
        if (!piece || piece == wideLayout)
            continue;
        const Ref<RichText> text = piece->component<RichText>();
        const Ref<Transform>& place = piece->transform();
        // `try_emplace` stores a place the first time alone. Later calls find the piece perhaps
        // already moved, and must not take that for the template's place.
        const Placement& own =
            ownPlacements
                .try_emplace(marker->name(),
                    Placement{place->localPosition(), place->localScale(), text ? text->boxSize : Vec2{}})
                .first->second;
        const Vec3 scale = marker->transform()->localScale();
        // A text is given more room rather than stretched: it keeps its own scale, and the
        // marker's x and y scale become its box. A marker scaled 900 by 200 gives a text a box of
        // that size, but would scale a picture by those factors.
        const Placement wide{marker->transform()->localPosition(), text ? own.scale : scale, {scale.x, scale.y}};
        const Placement& chosen = isWide ? wide : own;
        place->setLocalPosition(chosen.position);
        place->setLocalScale(chosen.scale);
        if (text) {
            text->boxSize = chosen.box;
            text->forceUpdate();
        }
    }
}

void PaytableBonus::gamePicFailed(std::string filename, Shared<Dict> data)
{
    if (data)
        logWarning("Failed to load: " + data->getWithDefault(D::IMAGE_PATH, "") + " and "
            + data->getWithDefault(D::OPTION1, ""));
    else
        logError("Failed to find paytable image.");
}

} // namespace casino

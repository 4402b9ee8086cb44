/*
 * Draws a tile's art and the extras that depend on its state: event controls, sparkles, the new
 * game effect and the sneak preview icon. setup blanks the art to black, and setImage later shows
 * the loaded texture through showArt or falls back to the machine's name. The art may sit on a
 * flat image, on a cabinet screen or on both, so either target may be null. While a
 * likely-to-lapse event lets the player select a game, taps on machines go to the event's control
 * and presses leave the sparkles alone.
 */
#include "lobby/options/LobbyOptionButtonActive.h"

#include "app/GameState.h"
#include "core/scene/CommonMaterial.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/scene/geometry/RoundedRectangle.h"
#include "features/campaigns/LTLLobbyMachineSelect.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/promotions/MOTDDialogData.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/buttons/ButtonColor.h"
#include "ui/touch/TouchInput.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonActive, LobbyOptionButton);

namespace {

// Children are looked up by these names, so they must match the names of the objects the event
// adds to the tile.
constexpr const char* MACHINE_SELECT_NAME = "LikelyToLapse Lobby Machine Select(Clone)";
constexpr const char* PROGRESS_ICON_NAME = "LikelyToLapse Lobby Progress Icon(Clone)";
constexpr float SPARKLE_LIFT = 10;

} // namespace

// tilePressed and tileReleased are registered in place of OnPress and OnRelease; they forward to
// those virtual methods, so a subclass's override still runs.
void LobbyOptionButtonActive::describe(Description<LobbyOptionButtonActive>& type)
{
    type.field("image", &LobbyOptionButtonActive::image)
        .field("cabinetScreenRenderer", &LobbyOptionButtonActive::cabinetScreenRenderer)
        .field("cabinetGlowRenderer", &LobbyOptionButtonActive::cabinetGlowRenderer)
        .field("gameNameLabel", &LobbyOptionButtonActive::gameNameLabel)
        .field("frameSparkleTemplate", &LobbyOptionButtonActive::frameSparkleTemplate)
        .field("newGameEffectTemplate", &LobbyOptionButtonActive::newGameEffectTemplate)
        .field("dynamicTextParent", &LobbyOptionButtonActive::dynamicTextParent)
        .field("dynamicLabel", &LobbyOptionButtonActive::dynamicLabel)
        .field("imageTint", &LobbyOptionButtonActive::imageTint)
        .method("tilePressed", &LobbyOptionButtonActive::tilePressed)
        .method("tileReleased", &LobbyOptionButtonActive::tileReleased);
}

const Shader* LobbyOptionButtonActive::optionShader()
{
    // Sought on the first call and then shared by all later ones.
    static const Shader* const shader = Shader::find("Unlit/GUI Texture");
    return shader;
}

const Shader* DisplayAsset::optionShader()
{
    return LobbyOptionButtonActive::optionShader();
}

// The base setup must come first, because option and game() describe the previous machine until it
// has run.
void LobbyOptionButtonActive::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButton::setup(newOption, newPage, width, height);
    if (option && LikelyToLapse::instance())
        setupLTL(option);
    createNewGameEffect();
    SafeSet::componentSceneObjectActive(gameNameLabel, false);
    // Keeps the previous option's art from showing on a reused tile while the new art is on its
    // way. This also fetches imageRenderer, which setImage and showArt depend on.
    blankArt();
    if (cabinetGlowRenderer && game())
        CommonMaterial::colorMaterial(cabinetGlowRenderer->material(), game()->lobbyColor);
    // Tinting stays off while the tile is blank; showArt turns it on again.
    for (const auto& tint : componentsInChildren<ButtonColor>())
        tint->setEnabled(false);

    // The test for an existing icon keeps a reused tile from gathering a second one.
    if (const auto lobby = MainLobby::jxt();
        lobby && game() && game()->isSneakPreview && !sneakPreviewIcon && lobby->sneakPreviewIconTemplate) {
        sneakPreviewIcon = Widgets::addChild(sceneObject(), lobby->sneakPreviewIconTemplate);
        sneakPreviewIcon->transform()->setLocalPosition(SNEAK_PREVIEW_LOC);
    }
}

// Until a game is selected, each machine's tile hides its base mesh and gets the select control,
// with the event's own game marked. Once one is selected and the event is active, the mesh returns
// and only the event's game keeps a progress icon. In other cases the tile is left as it is. The
// option passed in must not be null.
void LobbyOptionButtonActive::setupLTL(Shared<LobbyOption> forOption)
{
    const Shared<LikelyToLapse> event = LikelyToLapse::instance();
    if (!event || !GameState::isMainLobby() || !forOption->game || forOption->game->keyName.empty())
        return;

    const bool isEventGame = forOption->game->keyName == event->gameKey;
    if (!event->isSlotGameSelected) {
        enableSlotMachineBaseMesh(false);
        event->addGameSelectToLobbyOption(sceneObject());
        event->enableSelectedStateVisuals(this, isEventGame);
    } else if (LikelyToLapse::isActive()) {
        enableSlotMachineBaseMesh(true);
        if (isEventGame)
            event->addLTLProgressIconToLobbyOption(sceneObject());
        else
            removeLTLProgressIcon();
    }
}

// isActive matters only after a game has been selected; before that, the event's existence is
// enough. A tile without a game gives false.
bool LobbyOptionButtonActive::isOpenedByEvent() const
{
    const Shared<LikelyToLapse> event = LikelyToLapse::instance();
    return event && game()
        && (!event->isSlotGameSelected || (LikelyToLapse::isActive() && event->gameKey == game()->keyName));
}

void LobbyOptionButtonActive::refresh()
{
    if (!option)
        return;
    if (game() && game()->isComingSoon) {
        setSelectable(false);
        // The text is stored in the option, not in the tile, so it stays with the option when
        // another tile shows it.
        option->localizedText = Localize::textUpper("coming_soon");
    }
    SafeSet::sceneObjectActive(dynamicTextParent, !option->localizedText.empty());
    SafeSet::labelText(dynamicLabel, option->localizedText);
}

// During the selection a tap on a machine chooses it instead of opening it. The tap is dropped if
// the tile has no select control or the lobby takes no taps just then. A tile without a machine
// keeps its ordinary click.
void LobbyOptionButtonActive::OnClick()
{
    if (!LikelyToLapse::isInGameSelectionMode() || !game())
        return LobbyOptionButton::OnClick();
    const Ref<SceneObject> control = CommonSceneObject::findChild(sceneObject(), MACHINE_SELECT_NAME);
    if (control && LobbyOption::acceptsTaps())
        control->component<LTLLobbyMachineSelect>()->onSelectButtonPressed();
}

void LobbyOptionButtonActive::OnPress()
{
    if (!LikelyToLapse::isInGameSelectionMode())
        enableSparkles(true);
}

void LobbyOptionButtonActive::OnRelease()
{
    if (!LikelyToLapse::isInGameSelectionMode())
        enableSparkles(false);
}

// The pinned bitmap wins if the option is pinned and that bitmap is there; otherwise the ordinary
// one is used. Needs a tile that has been set up with an option, as option is read unchecked.
void LobbyOptionButtonActive::setImage()
{
    const Shared<Texture> art = option->pinned && option->pinnedBitmap ? option->pinnedBitmap : option->bitmap;
    if (art)
        return showArt(art);
    if (imageRenderer)
        imageRenderer->material()->setMainTexture(nullptr);
    if (gameNameLabel && game()) {
        gameNameLabel->setText(game()->name);
        gameNameLabel->sceneObject()->setActive(true);
    }
}

// Finds the material on first use and keeps it. While none is found the result is null and the
// next call looks again, so callers have to check.
Shared<Material> LobbyOptionButtonActive::screenMaterial()
{
    if (!_screenMaterial && cabinetScreenRenderer)
        _screenMaterial = CommonMaterial::findMaterial(cabinetScreenRenderer->materials(), "Icon");
    return _screenMaterial;
}

// The sparkle is created when first enabled and from then on only shown or hidden. Disabling never
// creates one.
void LobbyOptionButtonActive::enableSparkles(bool doEnable)
{
    if (doEnable && !frameSparkleTemplate)
        return;
    if (doEnable && !frameSparkle)
        createFrameSparkle();
    SafeSet::sceneObjectActive(frameSparkle, doEnable);
}

// Marks the game that the new game message's first action leads to. The effect is made once and
// hidden, not destroyed, when the tile moves on to another game.
void LobbyOptionButtonActive::createNewGameEffect()
{
    const Shared<MOTDDialogData> message = MOTDDialogData::newGameMotdData;
    const bool isNewest = newGameEffectTemplate && message && game() && message->action1Game() == game();
    // The flat image is preferred to the cabinet screen. With neither, art is null and no effect
    // is made. The effect becomes a sibling of the art, not its child.
    const Ref<SceneObject> art = image || !cabinetScreenRenderer ? image : cabinetScreenRenderer->sceneObject();
    if (isNewest && !newGameEffect && art)
        newGameEffect = Widgets::addChild(art->parent(), newGameEffectTemplate);
    SafeSet::sceneObjectActive(newGameEffect, isNewest);
}

void LobbyOptionButtonActive::removeLTLProgressIcon()
{
    if (const auto icon = CommonSceneObject::findDirectChild(sceneObject(), PROGRESS_ICON_NAME))
        destroy(icon);
}

// Ends the sparkles as soon as a press turns into a drag, without waiting for the release.
void LobbyOptionButtonActive::update()
{
    if (frameSparkle && frameSparkle->isActiveSelf() && TouchInput::isDragging
        && !LikelyToLapse::isInGameSelectionMode())
        enableSparkles(false);
}

void LobbyOptionButtonActive::blankArt()
{
    imageRenderer = image ? image->component<Renderer>() : nullptr;
    if (imageRenderer) {
        // A new material for each setup keeps this tile's color and texture from reaching others
        // that use the same template.
        imageRenderer->setMaterial(makeShared<Material>(optionShader()));
        imageRenderer->material()->setColor(Color::black());
    }
    if (screenMaterial())
        screenMaterial()->setColor(Color::black());
}

void LobbyOptionButtonActive::showArt(const Shared<Texture>& art)
{
    screenTexture = art;
    // Replaces the black of blankArt with imageTint on whichever of the two targets exists.
    for (const Shared<Material>& material : {imageRenderer ? imageRenderer->material() : nullptr, screenMaterial()}) {
        if (material) {
            material->setColor(imageTint);
            material->setMainTexture(art);
        }
    }
    // A tile whose touch area is disabled, such as one that is coming soon, gets no button tint.
    if (const auto area = componentInChildren<TouchArea>(); area && area->isEnabled()) {
        for (const auto& tint : componentsInChildren<ButtonColor>()) {
            tint->setEnabled(true);
            tint->setDefaultColor(Color::white());
        }
    }
    SafeSet::componentSceneObjectActive(gameNameLabel, false);
}

// On a cabinet the sparkle is a child of the screen and keeps the template's own placement. On a
// flat image it is a child of the tile, so position and scale have to be worked out from the
// image.
void LobbyOptionButtonActive::createFrameSparkle()
{
    if (!image) {
        if (cabinetScreenRenderer)
            frameSparkle = Widgets::addChild(cabinetScreenRenderer->sceneObject(), frameSparkleTemplate);
        return;
    }
    frameSparkle = Widgets::addChild(sceneObject(), frameSparkleTemplate);
    const Ref<Transform> frame = frameSparkle->transform();
    frame->setPosition(image->transform()->position());
    // Must follow setPosition, since it starts from the local z that call produced: a z of 4
    // becomes -6.
    CommonTransform::setZ(frame, frame->localPosition().z - SPARKLE_LIFT);

    const auto shape = image->component<RoundedRectangle>();
    const Vec2 size = shape ? shape->size.toVec2() : Vec2::one();
    const Vec3 holder = image->parent()->transform()->localScale();
    const Vec3 art = image->transform()->localScale();
    const Vec3 own = frameSparkleTemplate->transform()->localScale();
    // The sparkle does not inherit the scales of the image and its parent, so they are multiplied
    // in. A width of 200 with a holder scale of 0.5, a template scale of 1 and an art scale of 2
    // gives 200. Depth keeps the template's scale.
    frame->setLocalScale({size.x * holder.x * own.x * art.x, size.y * holder.y * own.y * art.y, own.z});
}

} // namespace casino

/*
 * Runs a loading screen that shows either a lobby part, whose message changes as the meter moves,
 * or a game part with the game's text and icon. showMe waits for the base routine, picks the part
 * by whether GameState holds a game, and ends with full alpha; from then on update steps through
 * the milestones. The artwork, themed or default, is chosen in init and again whenever setAlpha
 * gets a value above 0. The theme's name is kept in Settings, so it is known before the live data
 * arrives.
 */
#include "app/loading/LoadingJXT.h"

#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/scene/CommonMaterial.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TextureWidget.h"

namespace casino {

namespace {

constexpr const char* storedThemeKey = "loading_screen_theme";
constexpr const char* liveThemeKey = "LOADING_SCREEN_THEME";
constexpr const char* liveThemedTextKey = "LOADING_SCREEN_THEME_USE_CUSTOM_TEXT";
// Points of displayedProgress at which the lobby message moves on. lastMilestone must stay the
// index of the last entry, because update reads the entry after the current one.
constexpr float milestones[] = {0, 0.33f, 0.66f, 1};
constexpr int lastMilestone = 3;
constexpr const char* untranslatedMessage = "LOADING...";

// False both while there is no live data and when it lacks the key, so callers need no null test
// of their own.
bool hasLiveValue(const char* key)
{
    return Data::liveData && Data::liveData->hasKey(key);
}

} // namespace

REGISTER_COMPONENT(LoadingJXT, Loading);

// defaultStageLabel and gameIconMaterial are not listed: init notes the first, and gameIconLoaded
// makes the second.
void LoadingJXT::describe(Description<LoadingJXT>& type)
{
    type.field("CustomLoadingParent", &LoadingJXT::CustomLoadingParent)
        .field("DefaultLoadingParent", &LoadingJXT::DefaultLoadingParent)
        .field("CustomLoadingScreenUITexture", &LoadingJXT::CustomLoadingScreenUITexture)
        .field("customStageURLLabel", &LoadingJXT::customStageURLLabel)
        .field("loadingBarParent", &LoadingJXT::loadingBarParent)
        .field("defaultLoadingBarAnchor", &LoadingJXT::defaultLoadingBarAnchor)
        .field("customLoadingBarAnchor", &LoadingJXT::customLoadingBarAnchor)
        .field("loadingGame", &LoadingJXT::loadingGame)
        .field("loadingLobby", &LoadingJXT::loadingLobby)
        .field("gameIconRenderer", &LoadingJXT::gameIconRenderer)
        .field("gameImageParent", &LoadingJXT::gameImageParent)
        .field("backgroundPanel", &LoadingJXT::backgroundPanel)
        .field("logoParent", &LoadingJXT::logoParent)
        .field("gameLogoAnchor", &LoadingJXT::gameLogoAnchor)
        .field("lobbyLogoAnchor", &LoadingJXT::lobbyLogoAnchor)
        .field("lobbyLabel", &LoadingJXT::lobbyLabel)
        .field("tmLabel", &LoadingJXT::tmLabel);
}

void LoadingJXT::init()
{
    Loading::init();
    // Must be noted before the check below, which can already make customStageURLLabel the stage
    // label. Without it the text could not return to the default artwork.
    defaultStageLabel = stageLabel;
    checkToEnableCustomLoadingScreen();
}

// Live data decides as soon as it exists, even with no theme: if "winter" is stored and the live
// key is missing, the stored value becomes empty and the result is empty. Before that the stored
// theme counts, and with nothing stored, the name of the material built into the screen, provided
// it has a texture.
std::string LoadingJXT::updateLoadingScreenTheme()
{
    const std::string stored = Settings::getString(storedThemeKey);
    if (Data::liveData) {
        const std::string theme = hasLiveValue(liveThemeKey) ? Data::liveData->getString(liveThemeKey) : "";
        // Settings are written only on a change, since setAlpha comes here repeatedly during a
        // fade.
        if (theme != stored) {
            Settings::setString(storedThemeKey, theme);
            Settings::save();
        }
        return theme;
    }

    const Shared<Material>& builtIn = CustomLoadingScreenUITexture->material();
    return stored.empty() && builtIn && builtIn->mainTexture() ? builtIn->name : stored;
}

// Themed artwork needs all three: no current game, a texture to show, and a theme. The theme is
// tested last, so with a game or without a texture it is not refreshed here.
void LoadingJXT::checkToEnableCustomLoadingScreen()
{
    enableCustomLoadingScreen(
        !GameState::game() && CustomLoadingScreenUITexture->mainTexture() && !updateLoadingScreenTheme().empty());
}

// Can run again with the same value, as it does throughout a fade; the stage text then stays where
// it is.
void LoadingJXT::enableCustomLoadingScreen(bool enable)
{
    doCustomScreen = enable;
    CustomLoadingParent->setActive(enable);
    DefaultLoadingParent->setActive(!enable);
    loadingBarParent->setParent(enable ? customLoadingBarAnchor : defaultLoadingBarAnchor, Keep::Local);
    moveStageTextTo(enable ? customStageURLLabel : defaultStageLabel);
}

/// The server address is set once, at start-up, on whichever label was the stage label then; it follows the artwork
/// that shows, so that a debug build shows it once, never over the other artwork and never lost behind a hidden one.
void LoadingJXT::moveStageTextTo(const Ref<RichText>& label)
{
    // Without a target the text stays on its present label. The same label must also stop here, or
    // the steps below would end by switching it off.
    if (!label || label == stageLabel)
        return;
    label->setText(stageLabel->text());
    label->setAlpha(stageLabel->alpha());
    // Copies the active state before the old label is switched off, so a label that was hidden
    // stays hidden after the move.
    label->sceneObject()->setActive(stageLabel->sceneObject()->isActiveSelf());
    stageLabel->sceneObject()->setActive(false);
    stageLabel = label;
}

void LoadingJXT::setAlpha(float alpha)
{
    Loading::setAlpha(alpha);
    backgroundPanel->setAlpha(alpha);
    lobbyLabel->setAlpha(alpha);
    tmLabel->setAlpha(alpha);
    // There is no icon material until the first icon has arrived.
    if (gameIconMaterial)
        CommonMaterial::setAlphaOnMaterial(gameIconMaterial, alpha);

    // The artwork is chosen while something can be seen. At 0 only the stored theme is brought up
    // to date, ready for the next showing or the next start.
    if (alpha > 0)
        checkToEnableCustomLoadingScreen();
    else
        updateLoadingScreenTheme();
}

Routine LoadingJXT::showMe(LoadingTransactionTarget target)
{
    // A second request during a showing ends here, so it resets neither the milestone nor the part
    // on view.
    if (isLoading())
        co_return;
    co_yield StartCoroutine(Loading::showMe(target));

    currentMilestone = 0;
    const bool isForGame = static_cast<bool>(GameState::game());
    loadingGame->setActive(isForGame);
    loadingLobby->setActive(!isForGame);
    // Both parts start with the logo in its lobby place; the game part moves it once there is an
    // icon to make room for.
    moveLogoTo(lobbyLogoAnchor);
    if (isForGame)
        showGamePart();
    else
        lobbyLabel->setText(Data::isGlobalDataSet ? Localize::textUpper("jxt_loading_message_1") : untranslatedMessage);
    setAlpha(1);
}

// Starts the icon's load without waiting for it, so the screen can appear first with the text
// alone. The image stays off until gameIconLoaded, which keeps the icon of an earlier game from
// showing.
void LoadingJXT::showGamePart()
{
    loadingLabel->setText(getLoadingMessage());
    gameImageParent->setActive(false);
    RoutineRunner::instance()->StartCoroutine(DisplayAsset::loadTextureFromBundle(
        formatText(GAME_ICON_URL, GameState::gameKey()), {this, &LoadingJXT::gameIconLoaded}));
}

void LoadingJXT::gameIconLoaded(Shared<Texture> icon, Shared<Dict>)
{
    // The icon may arrive late or not at all. It is dropped if the screen is hiding or gone, or if
    // the lobby part has taken over; the logo then keeps its place.
    if (!icon || !isLoading() || isHiding || !loadingGame->isActiveSelf())
        return;

    moveLogoTo(gameLogoAnchor);
    if (!gameIconMaterial)
        gameIconMaterial = makeShared<Material>(LobbyOptionButtonActive::optionShader());
    gameIconMaterial->setMainTexture(std::move(icon));
    // The material is reused between showings and may still carry the alpha of the last fade, so
    // white also makes it opaque again.
    gameIconMaterial->setColor(Color::white());
    gameIconRenderer->setMaterial(gameIconMaterial);
    gameImageParent->setActive(true);
}

// Changing the parent keeps the local values, so scale and position are reset to make the logo sit
// exactly on the anchor.
void LoadingJXT::moveLogoTo(const Ref<Transform>& anchor)
{
    logoParent->setParent(anchor, Keep::Local);
    logoParent->setLocalScale(Vec3::one());
    logoParent->setLocalPosition({});
}

void LoadingJXT::update()
{
    Loading::update();
    // The test for the last milestone must precede the array read, which would otherwise run past
    // the end. One milestone is taken per frame: a jump of the meter from 0 to 0.7 gives milestone
    // 1 in this frame and 2 in the next.
    if (!isFullyShown() || currentMilestone >= lastMilestone || displayedProgress < milestones[currentMilestone + 1])
        return;

    ++currentMilestone;
    // Without the texts, which come with the global data, the label would show a key.
    if (loadingLobby->isActiveSelf() && Data::isGlobalDataSet)
        lobbyLabel->setText(milestoneMessage());
}

std::string LoadingJXT::milestoneMessage() const
{
    const auto plainKey = [](int milestone) { return DEFAULT_LOADING_MSG_LOC_KEY_BASE + toText(milestone); };
    // Themed messages need the themed artwork on view as well as a live switch that is present and
    // true.
    if (!doCustomScreen || !hasLiveValue(liveThemedTextKey) || !Data::liveData->getBool(liveThemedTextKey))
        return Localize::textUpper(plainKey(currentMilestone));

    // The empty default makes a missing themed text recognisable, so that a plain message can take
    // its place.
    const std::string themed =
        Localize::textOrUpper(DEFAULT_LOADING_MSG_LOC_KEY_THEMED_BASE + toText(currentMilestone), "");
    return themed.empty() ? Localize::textUpper(plainKey(currentMilestone + 1)) : themed;
}

// Gives the first info entry of the current game in capitals, or an empty text without a game or
// entries.
std::string LoadingJXT::getLoadingMessage()
{
    const Shared<LobbyGame> game = GameState::game();
    if (!game)
        return {};
    if (game->info.empty()) {
        logWarning("GameState.game.info has no elements when trying to get loading message this is set in TWELM in "
                   "Casino Games/Casino");
        return {};
    }
    return Localize::toUpper(game->info.front().info);
}

// During a download the game's own text replaces the caller's message; when it ends, the caller's
// message goes through.
void LoadingJXT::setDownloadingStatus(bool downloading, std::string loadingMessage)
{
    Loading::setDownloadingStatus(downloading, downloading ? getLoadingMessage() : loadingMessage);
}

} // namespace casino

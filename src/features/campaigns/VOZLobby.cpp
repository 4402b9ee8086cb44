/*
 * Runs the lobby of the themed campaign, from handing out its templates to the way back to the
 * main lobby. The loader takes the paths from templatePaths() and gives each result to
 * bundleLoadSuccess(), which keeps it in static fields that outlive a single lobby object. When
 * the object is created, onCreate() looks up the lobby data and then calls preAwake() and
 * postAwake(), which call virtual hooks that VOZLobbyMVL fills in. backClicked() starts the
 * transition out, and isTransitioning keeps a second one from starting.
 */
#include "features/campaigns/VOZLobby.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/DisposableObject.h"
#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobbyMVL.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "sdk/logging/CustomLog.h"
#include "slots/display/SpinPanelMVL.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(VOZLobby, Component);

REGISTER_RESET(VOZLobby);

namespace {

constexpr const char* AMBIENCE_KEY = "lobbyambienceloop0";
constexpr const char* MUSIC_KEY = "LobbyZIZUBg";
constexpr float MUSIC_FADEOUT = 2;

} // namespace

void VOZLobby::describe(Description<VOZLobby>& type)
{
    type.method("backClicked", &VOZLobby::backClicked);
}

Held<VOZLobbyMVL> VOZLobby::mvl()
{
    return current.as<VOZLobbyMVL>();
}

bool VOZLobby::doShowCelebration()
{
    // A player who never won a tier has nothing to celebrate.
    return !CustomPlayerData::getBool(CustomPlayerData::VOZ_LOBBY_COMPLETE_SEEN, true);
}

List<std::string> VOZLobby::templatePaths()
{
    return {LOBBY_TEMPLATE_PATH, OPTION_TEMPLATE_PATH, OPTION_TEMPLATE_JACKPOT_PATH, OPTION_TEMPLATE_PORTAL_PATH,
        INGAME_SIDEBAR_TEMPLATE_PATH};
}

// The table maps each path to the address of the static field that holds its template, so a new
// template needs an entry here as well as in templatePaths(). An unknown path is ignored, and a
// loaded value that is not a scene object leaves the field null. The sidebar template goes to
// SpinPanelMVL, not to this class.
void VOZLobby::bundleLoadSuccess(std::string assetPath, Value loaded, Shared<Dict> data)
{
    if (assetPath.empty())
        return;
    static const OrderedMap<std::string, Ref<SceneObject>*> stores = {
        {LOBBY_TEMPLATE_PATH, &lobbyTemplate},
        {OPTION_TEMPLATE_PATH, &optionTemplate},
        {OPTION_TEMPLATE_PORTAL_PATH, &optionTemplatePortal},
        {OPTION_TEMPLATE_JACKPOT_PATH, &optionTemplateJackpot},
        {INGAME_SIDEBAR_TEMPLATE_PATH, &SpinPanelMVL::duvaVuVuTemplate},
    };
    if (Ref<SceneObject>* const* store = stores.find(assetPath))
        **store = loaded.valueOr(Ref<SceneObject>());
}

void VOZLobby::bundleLoadFailure(std::string assetPath, Shared<Dict> data)
{
    logError("Failed to download Land of Oz asset: " + assetPath + ".\nLand of Oz lobby option will not appear.");
}

void VOZLobby::refresh(Shared<Dict> args)
{
    // A main lobby refresh still waiting in the queue is dropped, as the whole lobby is loaded
    // again below.
    ToDoList::removeFunction(&MainLobby::refresh);
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
}

void VOZLobby::resetStaticClassData()
{
    pageBeforeGame = -1;
    didFinishIntro = false;
    // With this set again, the next lobby plays its first-visit scroll and does not ask for a
    // saved position, which the -1 above marks as absent.
    isFirstTime = true;
    optionTemplate = nullptr;
    optionTemplateJackpot = nullptr;
    optionTemplatePortal = nullptr;
    current = nullptr;
}

void VOZLobby::backClicked()
{
    // The way back marks itself only a frame later, and a second start in that frame would make two main lobbies.
    if (isTransitioning)
        return;
    isTransitioning = true;
    // The routine is virtual, so in VOZLobbyMVL this runs the full way out with the fade, which
    // ends by destroying this object. That is why the flag is not cleared again here.
    startRoutine(transitionToMainLobby());
}

void VOZLobby::onCreate()
{
    // Set before the two hooks, so that instance() and mvl() already find this lobby while they
    // run.
    current = this;
    LobbyLoader::lastLobby = LobbyInfo::Type::VOZ;
    // Must be known before preAwake(), because organizeOptions() builds the row from it. Without
    // the data the error is logged and creation goes on, with no tiles made.
    lobbyInfo = LobbyInfo::find(LobbyInfo::Type::VOZ);
    if (!lobbyInfo)
        logError("No VOZ lobby data found.");
    preAwake();
    postAwake();
}

void VOZLobby::update()
{
    // The back key belongs to the lobby only while no dialog or developer panel is up and no way
    // out is running. Before the dialog manager exists the key is not looked at either.
    if (!isTransitioning && Dialog::instance() && !Dialog::isShowing() && !DevGUI::isActive()
        && !CustomLog::Log::isActive())
        AndroidUtil::checkBackButton(GenericDelegate{this, &VOZLobby::backClicked});
}

void VOZLobby::preAwake()
{
    WidgetExt::attachToAnchor(sceneObject(), WidgetExt::SceneAnchor::CENTER, transform()->localPosition());
    DisposableObject::registerObject(sceneObject());
    // The row has to stand before postAwake() runs, since restoring the scroll and the intro both
    // work on the finished list.
    organizeOptions();
    if (const auto overlay = Overlay::instance())
        overlay->top->showLobbyButton();
    if (!Audio::isPlaying(AMBIENCE_KEY))
        Audio::play(AMBIENCE_KEY);
    MainLobby::playLobbyMusic();
}

void VOZLobby::postAwake()
{
    // On the first visit there is no position to go back to; the intro chooses the scroll by
    // itself.
    if (!isFirstTime)
        restorePreviousScrollPosition();
    WidgetExt::enableAllMouseInput();
    // The server counts the goals as the player spins and tells them only when asked: the goals under the machines
    // would otherwise show what the login said, "0/10" after seven spins. A count that no spin has changed since the
    // last answer is taken from that answer, with no request.
    if (const Shared<VOZCampaign>& campaign = CampaignDirector::voz)
        CampaignDirector::getProgress(campaign->campaignID);
}

void VOZLobby::playLobbyInstanceMusic()
{
    if (!Audio::isPlaying(MUSIC_KEY))
        Audio::switchMusicKeyImmediate(MUSIC_KEY, MUSIC_FADEOUT);
}

// This common part takes the game state back to the main lobby but makes no new lobby. It ends
// with mouse input disabled, so an override that awaits it has to enable the input again once it
// is done.
Routine VOZLobby::transitionToMainLobby()
{
    co_yield nextFrame;
    isTransitioning = true;
    Audio::play("SelectPremiumAction");
    // Several states may lie above the main lobby, so they are popped one at a time until it is on
    // top.
    while (!GameState::isMainLobby())
        GameState::pop();
    WidgetExt::disableAllMouseInput();
}

} // namespace casino

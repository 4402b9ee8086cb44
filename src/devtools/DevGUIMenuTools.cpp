/*
 * Draws a page of resets, diagnostic switches and deliberate failures, section by section from
 * drawGuts. A press is handled while its button is being drawn, and many labels show a state that
 * the same button flips, so the new text appears one pass later. Resets mix requests to the server
 * with changes to stored settings, and some then restart the game. Several buttons throw on
 * purpose, which ends the pass at that point. The one result kept between passes is the text of
 * the type dump.
 */
#include "devtools/DevGUIMenuTools.h"

#include "app/Glb.h"
#include "app/diagnostics/DebuggingFPSMemoryComponent.h"
#include "app/lifecycle/ResolutionChangeHandler.h"
#include "app/player/SlotsPlayer.h"
#include "core/Common.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/input/ColliderVisualizer.h"
#include "core/input/Input.h"
#include "devtools/DevGUI.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/carousel/CarouselData.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/GameServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/gui/Gui.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"
#include "platform/templates/ComponentType.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/logging/CustomLog.h"
#include "server/actions/PlayerAction.h"

#include <algorithm>
#include <stdexcept>

namespace casino {

namespace {

constexpr const char* engineName = "Platform";
constexpr float gap = 10;
// Both limits serve the slider and also decide whether its section is drawn.
constexpr float slowest = 0.1f;
constexpr float fastest = 10;
// Begin, end and fail must use the same name to mean the same transaction.
constexpr const char* testTransaction = "testing";

void closePanel()
{
    DevGUI::setIsActive(false);
}

void showSent(const std::string& title, const std::string& message)
{
    GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, message), true);
}

std::string onOffText(bool isOn)
{
    return DevGUIMenu::onOff[isOn ? 1 : 0];
}

/// Throws as a missing object would, which nothing on the page catches.
[[noreturn]] void failOnMissingObject()
{
    // The clock does not run below 0, so the condition picks null and the call below is made on a
    // missing object.
    const Ref<SceneObject> missing = Time::realTime() < 0 ? SceneObject::create() : nullptr;
    missing->setActive(false);
    // Keeps the promise of noreturn: were the call above to succeed, the function still could not
    // return to its caller.
    throw Fault("The missing object was found after all");
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuTools);

// The order matters when something throws: an exception from drawFailures leaves the device and
// server log sections undrawn in that pass.
void DevGUIMenuTools::drawGuts()
{
    drawTimeAndColliders();
    Gui::space(gap);
    drawResets();
    drawDiagnostics();
    Gui::space(gap);
    drawLogSwitches();
    Gui::space(gap);
    drawFailures();
    Gui::space(gap);
    drawDevice();
    Gui::space(gap);
    drawServerLogs();
}

void DevGUIMenuTools::drawTimeAndColliders()
{
    // Leaves the whole section out, collider toggles included, when the scale lies beyond the
    // slider's ends. A scale of 0, for one, has no place on a slider that begins at 0.1.
    if (Time::scale() < slowest || Time::scale() > fastest)
        return;
    {
        const Gui::Row row;
        Gui::label("Animation Speed", {.width = scaled(130)});
        if (Gui::button("1", {.width = scaled(40)}))
            Time::setScale(1);
        if (Gui::button("10", {.width = scaled(40)}))
            Time::setScale(fastest);
        Gui::label(formatText("{0:0.000}", Time::scale()), {.width = scaled(50)});
        const float chosen = Gui::slider(Time::scale(), slowest, fastest, {.width = scaled(150)});
        // Written only when the slider was moved, so drawing alone does not set the scale.
        if (chosen != Time::scale())
            Time::setScale(chosen);
    }

    const Gui::Row row;
    // The toggle returns the present state when untouched, so writing it back on each pass changes
    // nothing until it is clicked.
    Common::setDontWait(Gui::toggle(Common::dontWait(), "Don't Wait"));
    Gui::flexibleSpace();
    Input::drawColliderVisualizer =
        Gui::toggle(Input::drawColliderVisualizer, "Show Colliders Clicked", {.width = scaled(150)});
    const Ref<ColliderVisualizer> visualizer = ColliderVisualizer::instance();
    visualizer->setEnableContinuousVisualColliders(
        Gui::toggle(visualizer->enableContinuousVisualColliders(), "Visualize All Colliders", {.width = scaled(150)}));
    // One visualizer serves both toggles, so it stays active while either is on.
    visualizer->active = visualizer->enableContinuousVisualColliders() || Input::drawColliderVisualizer;
    // Runs on each pass while both toggles are off, not just at the moment of switching off, so
    // disableVisualizer must bear repeated calls.
    if (!visualizer->active)
        visualizer->disableVisualizer(false);
}

void DevGUIMenuTools::drawResets()
{
    {
        const Gui::Row row;
        if (Gui::button("Reset Player")) {
            // The request deals with the server's side and the next call with this device's
            // settings; without the second, marks of the former progress would stay behind.
            PlayerAction::resetPlayer();
            SlotsPlayer::resetLocalSettings();
            closePanel();
        }
        if (Gui::button("Reset Requests")) {
            PlayerAction::resetRequests();
            closePanel();
            // Shown after the panel is closed. Nothing here restarts the game, hence the advice in
            // the message.
            showSent("SENT",
                "The action has been sent. You should restart the game for the client to receive the new limits.");
        }
        if (Gui::button("Reset Game")) {
            Glb::resetGame("Dev Panel button");
            closePanel();
        }
    }
    {
        const Gui::Row row;
        if (Gui::button("Reset Charm Tooltip")) {
            Settings::setInt("hasShownCharmsTooltip", 0);
            Glb::resetGame("Dev panel, Reset Charm Tooltip");
            closePanel();
        }
        if (Gui::button("Reset Charm with Buy MOTD")) {
            // This mark lies in CustomPlayerData and not in the settings, unlike the tooltip's.
            CustomPlayerData::setValue("charm_with_buy_viewed_motd_version", 0);
            Glb::resetGame("Dev panel, Reset Charm with Buy MOTD");
            closePanel();
        }
        if (Gui::button("Reset Quests MOTD")) {
            // Neither restarts the game nor sends a request; the counter is simply set back.
            Settings::setInt("lastSeenMOTDQuestCounter", 0);
            closePanel();
        }
    }
    const Gui::Row row;
    if (Gui::button("Reset Migration Popup")) {
        // Two requests in this order: the status first, then the time stamp.
        PlayerAction::resetMigrationStatus();
        PlayerAction::changeTimeStamp();
        closePanel();
        showSent("SENT", "The action has been sent. You should restart the game for the client to get your 30K bling.");
    }
    if (Gui::button("Reset PQN Slots XPromo")) {
        Settings::setInt("hasPqnSlotsInstalledBeforeCheck", -1);
        closePanel();
        showSent("RESET", "The PQN Slots XPromo has been reset for the next time you launch the game.");
    }
}

void DevGUIMenuTools::drawDiagnostics()
{
    {
        const Gui::Row row;
        // The dump is made once per press and kept, since building and sorting the list on each
        // pass would be wasted work.
        if (Gui::button(std::string(engineName) + " Types Dump"))
            dumpCache = dumpActiveTypes();
        if (Gui::button("Print ToDoList"))
            logInfo(ToDoList::printQueue());
        if (Gui::button("Resolution Refresh")) {
            // Without a handler the press does nothing. The work is a coroutine, so it is handed
            // to the runner and may go on after this pass.
            if (const Held<ResolutionChangeHandler> handler = ResolutionChangeHandler::instance())
                RoutineRunner::instance()->StartCoroutine(handler->callResolutionChangeHandlers());
        }
    }
    if (!dumpCache.empty())
        Gui::textArea(dumpCache, {.height = scaled(200)});
    Gui::space(gap);

    const Gui::Row row;
    if (Gui::button("FPS")) {
        // Flips the scene object that carries the monitor, not the component, so whatever else
        // hangs on that object goes on or off with it.
        if (const Ref<DebuggingFPSMemoryComponent> monitor = DebuggingFPSMemoryComponent::Singleton())
            monitor->sceneObject()->setActive(!monitor->sceneObject()->isActive());
    }
    if (Gui::button("Log")) {
        CustomLog::Log::setIsActive(true);
        closePanel();
    }
    if (Gui::button("Show All Carousel Slides")) {
        CarouselData::activateAll();
        closePanel();
    }
}

// A label is built before its press is handled, so it shows the state from before the flip during
// that pass.
void DevGUIMenuTools::drawLogSwitches()
{
    const Gui::Row row;
    if (Gui::button("Log Logs: " + onOffText(customLogLogs)))
        customLogLogs = !customLogLogs;
    if (Gui::button("Log Warnings: " + onOffText(customLogWarnings)))
        customLogWarnings = !customLogWarnings;
    if (Gui::button("Log Errors: " + onOffText(customLogErrors)))
        customLogErrors = !customLogErrors;
    if (Gui::button("Log EditorLogs: " + onOffText(customLogEditor)))
        customLogEditor = !customLogEditor;
    if (Gui::button("Economy Log (" + onOffText(Data::debugEconomy()) + ")"))
        Data::setDebugEconomy(!Data::debugEconomy());
}

// The first and third buttons throw out of the drawing code, while "Log Error" just logs and lets
// the pass go on. The open row is closed by its destructor as the exception passes.
void DevGUIMenuTools::drawFailures()
{
    {
        const Gui::Row row;
        if (Gui::button("Throw Exception"))
            throw std::runtime_error("Testing a generic exception throwing, nothing to see here.");
        if (Gui::button("Log Error"))
            logError("Testing a generic error logging, nothing to see here.");
        if (Gui::button("Trigger Exception"))
            failOnMissingObject();
    }
    const Gui::Row row;
    if (Gui::button("Begin Transaction")) {
        // Logged before the call, so the log marks the attempt even if the call fails; the two
        // buttons below do the same.
        logWarning("Test Transaction: Begin.");
        Crittercism::BeginTransaction(testTransaction);
    }
    if (Gui::button("End Transaction")) {
        logWarning("Test Transaction: End.");
        Crittercism::EndTransaction(testTransaction);
    }
    if (Gui::button("Fail Transaction")) {
        logWarning("Test Transaction: Fail.");
        Crittercism::FailTransaction(testTransaction);
    }
}

void DevGUIMenuTools::drawDevice()
{
    // Posting to the wall has nothing to do.
    Gui::button("Post to FB Wall");
    {
        const Gui::Row row;
        if (Gui::button("Delete All Saved Data")) {
            // The keys are listed before they are removed, as afterwards there would be none left
            // to name.
            logError("DevGui -- Attempting to delete all stored settings: " + join(Settings::keys(), ", "));
            Settings::removeAll();
            // Saved before the quit is requested, so that the removal itself is stored and old
            // values do not return at the next start.
            Settings::save();
            Engine::current().requestQuit();
        }
        if (SlotsPlayer::isGoogleUser()) {
            if (Gui::button("Reset Achievements")) {
                List<std::string> ids;
                for (const auto& [name, id] : SlotsPlayer::googleAchievements)
                    ids.push_back(id);
            }
            if (Gui::button("Achievements"))
                GameServices::current().shownView = GameServices::View::Achievements;
        }
    }
    {
        const Gui::Row row;
        if (Gui::button("Crash"))
            forceCrashOnPurpose();
        if (Gui::button("GC Login")) {
            Settings::setInt("force_gc_login_prompt", 1);
            // The save must come before the crash, or the setting could be lost with the process.
            Settings::save();
            forceCrashOnPurpose();
        }
    }
    Gui::space(gap);
    if (Gui::button("Force welcome popup next load")) {
        Settings::setInt("force_intro_welcome", 1);
        Settings::save();
    }
}

void DevGUIMenuTools::drawServerLogs()
{
    // Without a player this reads as not forced. The flag is only shown here; the switches below
    // change other values and leave it alone.
    const bool isForced = SlotsPlayer::instance() && SlotsPlayer::instance()->forceAllLogging;
    Gui::label(std::string("Splunk logging - Server forced for player: ") + (isForced ? "True" : "False"));
    {
        const Gui::Row row;
        if (Gui::button("Toggle Error Log (" + onOffText(Glb::serverLogErrors) + ")"))
            Glb::serverLogErrors = !Glb::serverLogErrors;
        if (Gui::button("Toggle Warning Log (" + onOffText(Glb::serverLogWarnings) + ")"))
            Glb::serverLogWarnings = !Glb::serverLogWarnings;
        if (Gui::button("Toggle Payment Log (" + onOffText(Glb::serverLogPayments) + ")"))
            Glb::serverLogPayments = !Glb::serverLogPayments;
        if (Gui::button("Toggle Load Log (" + onOffText(Glb::serverLogLoadTime) + ")"))
            Glb::serverLogLoadTime = !Glb::serverLogLoadTime;
    }
    if (Gui::button("Disable PTR Auto Surfacing: " + onOffText(disablePTRAutoSurfacing)))
        disablePTRAutoSurfacing = !disablePTRAutoSurfacing;
}

// Lists registered component types, not live objects. If no name matches, the header line is still
// returned, so the page's text area appears after any press.
std::string DevGUIMenuTools::dumpActiveTypes() const
{
    List<std::string> names;
    for (const ComponentType* type : ComponentType::all()) {
        const std::string name = type->name();
        // "Animat" catches both "Animator" and "Animation". These name tests let in types that do
        // not derive from Component.
        if (type->isA("Component") || name.find("Animat") != std::string::npos
            || name.find("Avatar") != std::string::npos)
            names.push_back(name);
    }
    // ComponentType::all() need not be in order of name; sorting makes two dumps easy to compare.
    std::ranges::sort(names);
    std::string dump = std::string("Active ") + engineName + " types dump:";
    // A type named Animator becomes a line of its own, "+++Animator---", with marks that show
    // where the name begins and ends.
    for (const std::string& name : names)
        dump += "\n+++" + name + "---";
    return dump;
}

// Does not return, so whatever a caller needs done must come before the call.
void DevGUIMenuTools::forceCrashOnPurpose() const
{
    failOnMissingObject();
}

} // namespace casino

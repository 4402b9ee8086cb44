/*
 * Queues toasters and shows them one at a time. Static calls add to, prune or pause the queue of
 * the one manager, which onCreate stores; a coroutine then takes the front entry, waits, checks it
 * again and builds it from the template for its type. A toaster counts as active from its creation
 * until it reports back through toasterClosed, and the next has to wait for that. Before onCreate
 * has run, addToaster drops its request, while setPaused and getTweenTarget need the manager to
 * exist.
 */
#include "dialogs/toasters/ToasterManager.h"

#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "media/edition/SkuResources.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/StaticHeld.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

namespace {

constexpr const char* alertsKey = "playerAlertsOn";

constexpr std::pair<ToasterType, const char*> templatePaths[] = {
    {ToasterType::GENERIC, "Templates/Toasters/Generic Toaster"},
    {ToasterType::AUTOCOLLECT, "Templates/Toasters/Auto Collect Toaster"},
    {ToasterType::PROGRESSIVE_NOTIF, "Templates/Toasters/Progressive Notification Toaster Small"},
    {ToasterType::VIP_PROGRESSIVE, "Templates/Toasters/VIP Progressive Toaster"},
    {ToasterType::GIANT_PROGRESSIVE, "Templates/Toasters/Giant Progressive Toaster"},
    {ToasterType::BUY_COIN_PROGRESSIVE, "Templates/Toasters/Buy Credits Progressive Toaster"},
};

StaticHeld<ToasterManager> theManager;

void forgetToasterManager()
{
    theManager = nullptr;
}

/// The clock runs on during a sort, so each delay is read once.
void sortByDelay(List<Shared<ProtoToaster>>& queue)
{
    // Ordered by delay, then by spawn time. Delays bottom out at TOASTER_POP_DELAY, so waits of 0
    // and 2 seconds tie at 3 and the older request goes first.
    OrderedMap<Shared<ProtoToaster>, std::pair<float, float>> order;
    for (const Shared<ProtoToaster>& proto : queue)
        order.set(proto, {proto->delayTime(), proto->spawnTime});
    std::stable_sort(
        queue.begin(), queue.end(), [&](const auto& a, const auto& b) { return order.at(a) < order.at(b); });
}

} // namespace

REGISTER_COMPONENT(ToasterManager, RuxoCoroutineBehaviour);
REGISTER_SHUTDOWN(forgetToasterManager);

void ToasterManager::describe(Description<ToasterManager>& type)
{
    type.field("toasterTweenTargets", &ToasterManager::toasterTweenTargets)
        .field("toasterParentObject", &ToasterManager::toasterParentObject);
}

void ToasterManager::onCreate()
{
    theManager = this;
    // Holds toasters back after the start, but isScreenFree asks it only while no dialog shows.
    startupDelayTimer = makeShared<GameTimer>(STARTUP_TOASTER_DELAY_TIME);
}

Held<ToasterManager> ToasterManager::instance()
{
    return theManager;
}

void ToasterManager::addToaster(ToasterType type, Shared<Dict> args, Ref<SceneObject> spawner, float delayTime)
{
    if (!theManager)
        return;
    if (!theManager->areTemplatesLoaded)
        theManager->loadTemplates();

    theManager->queue.push_back(makeShared<ProtoToaster>(type, std::move(args), std::move(spawner), delayTime));
    logInfo("added the toaster to the queue: " + enumName(type));
    sortByDelay(theManager->queue);
    theManager->startPopping();
}

void ToasterManager::announceCredits(const char* textKey, int64_t credits)
{
    addToaster(
        ToasterType::GENERIC, Dict::create(D::TITLE, Localize::text(textKey, CreditsEconomy::convertCredits(credits))));
}

void ToasterManager::removeOfType(ToasterType type)
{
    if (theManager)
        std::erase_if(
            theManager->queue, [type](const auto& proto) { return type == ToasterType::ALL || proto->type == type; });
}

void ToasterManager::toasterClosed(const Ref<Toaster>& toaster)
{
    theManager->activeToasters.remove(toaster);
}

Ref<Transform> ToasterManager::getTweenTarget(ToasterTarget target)
{
    // The enum's number is the index, so toasterTweenTargets must list its transforms in the order
    // of ToasterTarget, with a place for IN_PLACE at 0.
    return theManager->toasterTweenTargets[static_cast<int>(target)];
}

bool ToasterManager::isPaused()
{
    return theManager && theManager->_isPaused;
}

void ToasterManager::setPaused(bool paused)
{
    theManager->_isPaused = paused;
    // Ending a pause has to restart the queue here, as the coroutine leaves its loop while paused;
    // when pausing, the call does nothing.
    theManager->startPopping();
}

bool ToasterManager::isPlayerAlertsOn()
{
    // Alerts count as on until the player has chosen.
    return Settings::getInt(alertsKey, 1) != 0;
}

void ToasterManager::setPlayerAlertsOn(bool on)
{
    Settings::setInt(alertsKey, on ? 1 : 0);
    Settings::save();
    if (!on && theManager)
        std::erase_if(theManager->queue, [](const auto& proto) { return proto->isProgressiveNotification(); });
}

void ToasterManager::loadTemplates()
{
    for (const auto& [type, path] : templatePaths) {
        if (!toasterTemplates.set(type, SkuResources::loadSkuSpecificResourceTemplate(path)))
            logWarning(formatText("The template linked to ToasterType {0} is null", enumName(type)));
    }
    // Set even when a template failed to load, so loading is tried once and createToaster reports
    // the gap later.
    areTemplatesLoaded = true;
}

void ToasterManager::startPopping()
{
    if (!isPopping && !_isPaused && !queue.empty())
        StartCoroutine(popToasters());
}

bool ToasterManager::isScreenFree() const
{
    if (Loading::isLoading())
        return false;
    // Among dialogs, only buy_credits lets toasters through.
    return Dialog::isShowing() ? Dialog::currentTypeKey() == "buy_credits" : startupDelayTimer->isExpired();
}

Routine ToasterManager::popToasters()
{
    isPopping = true;
    // With nothing on screen the first valid entry skips its wait, whatever delay it asked for.
    bool shouldWait = !activeToasters.empty();

    while (!queue.empty() && !_isPaused) {
        const Shared<ProtoToaster> next = queue.front();
        if (!next->isValid()) {
            queue.remove(next);
            logInfo("Toaster had become invalid, removing");
            continue;
        }

        if (shouldWait)
            co_yield RuxoWaitForSeconds(next->delayTime());
        // Every later valid entry waits, so a busy screen is tried again after at least
        // TOASTER_POP_DELAY instead of in a loop without pause.
        shouldWait = true;

        // The wait gave other code time to remove the entry or make it invalid, so both are
        // checked again.
        const bool isStillWanted = queue.contains(next) && next->isValid();
        if (!isStillWanted || _isPaused || !isScreenFree() || !activeToasters.empty())
            continue;

        // Removed before it is built, so a broken template costs one toaster and isn't tried over
        // and over.
        queue.remove(next);
        Ref<Toaster> toaster;
        guarded("ToasterManager.createToaster", [&] { toaster = createToaster(next, toasterParentObject); });
        if (!toaster)
            logError("Failed to spawn toaster");
        break;
    }
    isPopping = false;

    // Those that waited behind this one get a run of their own.
    co_yield nullptr;
    // A request arriving during the yield may have started its own run; startPopping then finds
    // isPopping set and does nothing.
    startPopping();
}

Ref<Toaster> ToasterManager::createToaster(const Shared<ProtoToaster>& proto, const Ref<Transform>& parent)
{
    const Ref<SceneObject> original = toasterTemplates.valueOr(proto->type);
    if (!original) {
        logError("That type does not have a template assigned to it. Failing.");
        return nullptr;
    }

    const Ref<SceneObject> object = instantiate(original, parent);
    if (!object) {
        logError("Failed ot spawn the toaster correctly from the template. Failing");
        return nullptr;
    }
    // Toaster's intro sets its own position unless introStartPosition is IN_PLACE; then the
    // template's x and y decide where it begins.
    const Vec3 position = original->transform()->localPosition();
    object->transform()->setLocalScale(Vec3::one());
    object->transform()->setLocalPosition({position.x, position.y, 0});

    const Ref<Toaster> toaster = object->component<Toaster>();
    if (!toaster) {
        logError("SceneObject does not have an instance of Toaster on it. Failling");
        destroy(object);
        return nullptr;
    }
    toaster->init(proto);
    activeToasters.push_back(toaster);
    return toaster;
}

} // namespace casino

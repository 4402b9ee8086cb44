/*
 * Sets the economy library up, stops and empties it, and answers questions about the player's
 * identity. Initialize wires the scene objects, the configuration, the three factories and the
 * periodic tasks together, and the account is synced later by a start-up. Shutting down comes in
 * layers: Stop quiets the library, ClearAllData also wipes what it holds, Close releases its
 * parts, and TearDown does both of the last two. Two flags carry the state between these calls:
 * one says that the set-up is done, the other that the player's data must be synced again. The
 * identity getters keep nothing here and read the configuration and its player each time.
 */
#include "economy/core/EconomyManager.h"

#include "economy/core/AppPauseListener.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyEventManager.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/remote/RemoteService.h"
#include "economy/remote/VelkRemoteService.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/NativeStoreFront.h"
#include "economy/store/SimulatedStoreFront.h"
#include "economy/store/StoreFront.h"
#include "economy/store/StoreFrontListener.h"
#include "economy/store/UnsupportedStoreFronts.h"
#include "economy/store/WebPaymentsStoreFront.h"
#include "economy/tasks/PeriodicCounterSender.h"
#include "economy/tasks/PeriodicEventSender.h"
#include "economy/tasks/PeriodicSync.h"
#include "economy/tasks/PeriodicTasksManager.h"
#include "economy/tasks/PeriodicTransactionSave.h"
#include "economy/tasks/PeriodicTransactionSender.h"
#include "economy/tracking/MobileEconomyListenerProxy.h"
#include "economy/tracking/TrackHelper.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/base/Reset.h"
#include "platform/scene/Scenes.h"
#include "sdk/services/QorvexConstants.h"

#include <stdexcept>

namespace economy {

using namespace platform;

namespace {

/// The tag that marks the library's objects, where the app knows it.
constexpr const char* PERSISTENT_TAG = "Persistent";

} // namespace

void EconomyManager::Initialize(std::shared_ptr<EconomyListener> listener, const std::string& gameVersion, int gameId,
    int gameSkuId, PurchaseProcessingMode purchaseProcessingMode, const std::string& clientReceiptKey)
{
    // The short form stands for client id 1 and no Facebook app id.
    Initialize(
        std::move(listener), gameVersion, gameId, gameSkuId, 1, std::nullopt, purchaseProcessingMode, clientReceiptKey);
}

void EconomyManager::Initialize(std::shared_ptr<EconomyListener> listener, const std::string& gameVersion, int gameId,
    int gameSkuId, int clientId, const Text& facebookAppId, PurchaseProcessingMode purchaseProcessingMode,
    const std::string& clientReceiptKey)
{
    EconomyLog::i(LOG_TAG, "Initializing the Economy Manager");
    // This comes before the argument checks, so a repeated call returns quietly even with an empty
    // version or key, and its new listener is dropped.
    if (initialized)
        return;
    // Both checks run before anything is created or stored, so a call that throws here can simply
    // be made again with proper arguments.
    if (gameVersion.empty())
        throw std::invalid_argument("Game Version cannot be null");
    if (clientReceiptKey.empty())
        throw std::invalid_argument("Client Receipt Key cannot be null");

    // A proxy already on the object is reused and only gets the new listener, so the host is not
    // called through two proxies.
    const Ref<MobileEconomyListenerProxy> proxy = GetSceneObject()->componentOrAdd<MobileEconomyListenerProxy>();
    proxy->SetListener(std::move(listener));
    primaryProxy = proxy;
    GetSceneObject(StoreFrontListener::OBJECT_NAME)->componentOrAdd<StoreFrontListener>();

    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    configuration.Initialize(gameVersion, gameId, gameSkuId, purchaseProcessingMode, clientReceiptKey);
    configuration.SetClientId(clientId);
    configuration.SetFacebookAppId(facebookAppId);

    RemoteServiceFactory::GetInstance().Initialize();
    LocalStorageFactory::GetInstance().Initialize();
    StoreFrontFactory::GetInstance().Initialize();

    // Registered now, started once the account is synced.
    const Ref<SceneObject> object = GetSceneObject();
    periodicCounterSender = object->addComponent<PeriodicCounterSender>();
    periodicEventSender = object->addComponent<PeriodicEventSender>();
    periodicSync = object->addComponent<PeriodicSync>();
    periodicTransactionSave = object->addComponent<PeriodicTransactionSave>();
    periodicTransactionSender = object->addComponent<PeriodicTransactionSender>();
    PeriodicTasksManager& tasks = PeriodicTasksManager::GetInstance();
    tasks.AddTask(periodicCounterSender);
    tasks.AddTask(periodicEventSender);
    tasks.AddTask(periodicSync);
    tasks.AddTask(periodicTransactionSave);
    tasks.AddTask(periodicTransactionSender);

    // The stored game config can be read only now that the local storage factory is initialised,
    // and the override on the next line must follow it because it hands out that config's limits
    // and intervals.
    configuration.SetGameConfig(LocalStorageFactory::GetInstance().GetGameConfig());
    OverrideDefaultRuntimeValues();
    // The store fronts take the log switch as it stands at this moment.
    if (EconomyLog::IsLoggingEnabled())
        StoreFrontFactory::GetInstance().EnableLogging();
    TrackHelper::Initialize();
    // The client id used for tracking comes from the SDK, not from the clientId argument, which
    // went to the configuration above.
    configuration.EconomyPlayer()->SetTrackClientId(static_cast<int32_t>(sdk::QorvexConstants::ClientId()));
    // Set last, so HasInitialized stays false if any step above throws.
    initialized = true;
    EconomyLog::i(LOG_TAG, "Initialization complete!");
}

EconomyListener* EconomyManager::PrimaryListener() const
{
    // A direct listener wins over the proxy. The pointer is borrowed from the manager's own
    // members, and Close lets go of the proxy.
    return primaryListener ? primaryListener.get() : primaryProxy.get();
}

Ref<SceneObject> EconomyManager::GetSceneObject()
{
    return GetSceneObject(OBJECT_NAME);
}

Ref<SceneObject> EconomyManager::GetSceneObject(const std::string& name)
{
    // An object of that name that the app made is used as it is.
    if (Ref<SceneObject> found = Scenes::find(name))
        return found;
    const Ref<SceneObject> object = SceneObject::create(name);
    Scenes::keepAcrossLoads(object);
    // The switch decides about the tag alone; a new object is kept across scene loads either way.
    if (persistSceneObjects)
        object->setTag(PERSISTENT_TAG);
    return object;
}

void EconomyManager::appPauseListener()
{
    GetSceneObject()->componentOrAdd<AppPauseListener>();
}

void EconomyManager::NeedToResyncPlayerData()
{
    EconomyLog::i(LOG_TAG, "Resync player data needed");
    // The flag is raised before the event, so a handler that asks NeedToReSyncPlayerData already
    // gets true. Unlike Stop, this leaves the reply handlers subscribed.
    needToReSyncPlayerData = true;
    PeriodicTasksManager::GetInstance().StopTasks();
    OnAccountSyncNeeded();
}

// Leaves the initialized flag alone, so Close still does its work afterwards and Initialize still
// returns at once.
void EconomyManager::Stop()
{
    EconomyLog::i(LOG_TAG, "Stop Economy Manager");
    PeriodicTasksManager::GetInstance().StopTasks();
    DeactivateListeners();
    needToReSyncPlayerData = true;
}

void EconomyManager::ClearAllData()
{
    EconomyLog::w(LOG_TAG, "clearMobileEconomyCache called");
    // Reported first, before Stop deactivates the listeners and the storage is wiped.
    TrackHelper::LogClearData();
    Stop();
    LocalStorageFactory::GetInstance().WipeAll();
    // What the manager held was wiped with the storage: nothing discarded may be sent, and the next start-up
    // reloads what is stored then.
    EconomyTransactionManager::GetInstance().Clear();
}

void EconomyManager::Close()
{
    // Makes Close harmless to repeat: without a set-up, or after an earlier Close, there is
    // nothing to release.
    if (!initialized)
        return;
    EconomyLog::i(LOG_TAG, "Close Economy Manager");
    Stop();
    primaryProxy = nullptr;
    StoreFrontFactory::GetInstance().OnDispose();
    RemoteServiceFactory::GetInstance().OnDispose();
    LocalStorageFactory::GetInstance().OnDispose();
    PeriodicTasksManager::GetInstance().OnDestroy();
    // From here on Initialize runs its whole set-up again instead of returning early.
    initialized = false;
}

// The order matters: the wipe needs local storage, which Close disposes of. The wipe runs even
// when the library was not initialised, while Close then returns at once.
void EconomyManager::TearDown()
{
    EconomyLog::w(LOG_TAG, "Tearing down Economy Manager");
    ClearAllData();
    Close();
}

void EconomyManager::forgetAll()
{
    // The scene objects and their components go with the engine; a new one starts the library afresh.
    EconomyManager& manager = GetInstance();
    manager.initialized = false;
    manager.needToReSyncPlayerData = true;
    manager.didOfflineAccountCreation = false;
    // A start-up cut off by the shutdown would otherwise keep the flag, and the next one would be
    // refused.
    manager.clearStartupFlag();
    manager.subscribeReplyHandlers(false);
    // The empty string is the member's starting value, which is not the same as an absent text.
    manager.lastSeenCatalogVersion = std::string();
    manager.primaryProxy = nullptr;
    manager.periodicCounterSender = nullptr;
    manager.periodicEventSender = nullptr;
    manager.periodicSync = nullptr;
    manager.periodicTransactionSave = nullptr;
    manager.periodicTransactionSender = nullptr;
    PeriodicTasksManager::GetInstance().OnDestroy();
    // A new process reads the device's records afresh.
    LocalStorageFactory::GetInstance().OnDispose();
    EconomyTransactionManager::GetInstance().Clear();
    // Counts batched by this engine's game are not sent by the next one.
    VelkRemoteService::GetInstance().ForgetPendingCounts();
    // Nor are the answers to its purchase creates heard: the next one must be free to create them again.
    for (AbstractStoreFront* store : std::initializer_list<AbstractStoreFront*>{&GoogleStoreFront::GetInstance(),
             &AmazonStoreFront::GetInstance(), &AppleStoreFront::GetInstance(), &Cn360StoreFront::GetInstance(),
             &WebPaymentsStoreFront::GetInstance(), &SimulatedStoreFront::GetInstance()})
        store->ForgetPurchasesInProgress();
}

REGISTER_SHUTDOWN(EconomyManager::forgetAll);

void EconomyManager::SetPersistSceneObject(bool persist)
{
    persistSceneObjects = persist;
}

void EconomyManager::SetTrackSnid(Snid snid)
{
    EconomyConfiguration::GetInstance().EconomyPlayer()->SetTrackSnid(snid);
}

// Initialize writes the SDK's client id to the same place, so a host's own value has to be set
// after it to last.
void EconomyManager::SetTrackClientId(int clientId)
{
    EconomyConfiguration::GetInstance().EconomyPlayer()->SetTrackClientId(clientId);
}

// Only stores the settings for a later start-up. Each call replaces the earlier ones and merges
// nothing: grants of gold 100 followed by a call with gems 5 leave gems 5 alone. Leaving out the
// last argument turns early creation off again.
void EconomyManager::AllowOfflineAccountCreation(const List<std::string>& codes,
    const OrderedMap<std::string, int64_t>& currencyGrants, const OrderedMap<std::string, int64_t>& goodGrants,
    bool early)
{
    allowsOfflineAccountCreation = true;
    currencyCodes = codes;
    initialCurrencyGrants = currencyGrants;
    initialGoodGrants = goodGrants;
    loadOfflineEarly = early;
}

// Empties the lists along with the switch, but an account already made offline stays marked as
// such.
void EconomyManager::DisallowOfflineAccountCreation()
{
    allowsOfflineAccountCreation = false;
    currencyCodes = {};
    initialCurrencyGrants = {};
    initialGoodGrants = {};
    loadOfflineEarly = false;
}

namespace {

// May be null, so each getter below that goes through it checks first and answers with a neutral
// value.
const std::shared_ptr<EconomyPlayer>& economyPlayer()
{
    return EconomyConfiguration::GetInstance().EconomyPlayer();
}

} // namespace

int EconomyManager::GetGameId() const
{
    return EconomyConfiguration::GetInstance().GameId();
}

int EconomyManager::GetGameSkuId() const
{
    return EconomyConfiguration::GetInstance().GameSkuId();
}

Text EconomyManager::GetApplicationVersion() const
{
    return EconomyConfiguration::GetInstance().GameVersion();
}

std::string EconomyManager::GetClientReceiptKey() const
{
    return EconomyConfiguration::GetInstance().ClientReceiptKey();
}

Snid EconomyManager::GetSnid() const
{
    return economyPlayer() ? economyPlayer()->GetSnid() : Snid::None;
}

Text EconomyManager::GetSnuid() const
{
    return economyPlayer() ? economyPlayer()->Snuid() : std::nullopt;
}

Text EconomyManager::GetQid() const
{
    return economyPlayer() ? economyPlayer()->Qid() : std::nullopt;
}

Text EconomyManager::GetPlayerId() const
{
    return economyPlayer() ? economyPlayer()->PlayerId() : std::nullopt;
}

Text EconomyManager::GetToken() const
{
    return economyPlayer() ? economyPlayer()->Token() : std::nullopt;
}

// Gives -1 when there is no player, so a caller must not read a negative result as a checkpoint
// that was reached.
int32_t EconomyManager::GetLastSyncedCheckpoint() const
{
    return economyPlayer() ? economyPlayer()->LastSyncedCheckpoint() : -1;
}

int32_t EconomyManager::GetCurrentCheckpoint() const
{
    return economyPlayer() ? economyPlayer()->CurrentCheckpoint() : -1;
}

// Absent data and data without the key both give no version, and the caller can't tell them apart.
// For example, a catalog_version of "12" gives "12", and an empty map gives none.
Text EconomyManager::catalogVersionOf(const JsonMap& data)
{
    return data ? DictionaryUtils::OptString(data, "catalog_version", std::nullopt) : std::nullopt;
}

} // namespace economy

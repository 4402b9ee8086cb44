/*
 * Builds the SDK's packages in order of dependency and publishes them in the static slots of
 * Packages. Initialize creates the component once; onCreate then builds the foundation, the
 * logins, the process manager, remote logging and purchases, and last installs the log rules and
 * the handlers for stray errors. Parts holds the objects that are shared between packages but have
 * no slot. Later steps read slots that earlier ones filled, so the order of the calls matters.
 */
#include "sdk/services/Packages.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/CrittercismInit.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/coroutines/EngineCoroutines.h"
#include "sdk/engine/EngineClock.h"
#include "sdk/engine/EnginePreferences.h"
#include "sdk/engine/EngineThreadDispatcher.h"
#include "sdk/engine/LastingObject.h"
#include "sdk/iap/InAppPurchasePackage.h"
#include "sdk/identity/AuthPackage.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/identity/UlvassoCommonPackage.h"
#include "sdk/logging/Config.h"
#include "sdk/logging/LogSampler.h"
#include "sdk/logging/Logger.h"
#include "sdk/logging/remote/LogServiceAppender.h"
#include "sdk/logging/remote/LogServicePackage.h"
#include "sdk/net/EngineWebClient.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/EngineDeviceInfoDetector.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/ServicesCommonPackage.h"
#include "sdk/social/EmailPackage.h"
#include "sdk/social/FacebookWrapper.h"
#include "sdk/social/UlvassoFacebookPackage.h"
#include "sdk/social/UlvassoGooglePlayPackage.h"
#include "sdk/tasks/TaskScheduler.h"
#include "sdk/util/Teardown.h"
#include "sdk/velk/ProcessManager.h"
#include "sdk/velk/VelkClientV2.h"
#include "services/native/NativeMessageReceiver.h"
#include "services/native/QorvexEngineCallbacks.h"

namespace sdk {

using std::make_shared;

namespace {

// Names both the lasting object that Initialize creates and the callback target in the purchase
// settings. The two must stay equal, hence one constant.
constexpr const char* purchaseReceiverName = "InAppPurchase";
// The appender is registered under this key, and the log rule refers to it by the same key.
constexpr const char* remoteLogKey = "splunk";
constexpr float serviceTimeoutSeconds = 10;
constexpr float loginCheckSeconds = 3;

platform::Ref<Packages> singleton;
std::optional<JsonObject> QDKConfig;

// Each package goes before those that it was built over.
const Teardown teardown(Teardown::Stage::Packages, [] {
    // The slots are static and would otherwise live until static destruction, whose order across
    // source files is not fixed. Clearing them here releases their shares in a chosen order.
    singleton.reset();
    QDKConfig.reset();
    Packages::Analytics = nullptr;
    Packages::InAppPurchasePackage = nullptr;
    Packages::LogService = nullptr;
    Packages::LoginMonitor = nullptr;
    Packages::UlvassoGooglePlay = nullptr;
    Packages::UlvassoFacebook = nullptr;
    Packages::UlvassoAnonymous = nullptr;
    Packages::UlvassoCommon = nullptr;
    Packages::Email = nullptr;
    Packages::FacebookWrapper = nullptr;
    Packages::Track = nullptr;
    Packages::Auth = nullptr;
    Packages::ServicesCommon = nullptr;
    Packages::Net = nullptr;
    Packages::Coroutines = nullptr;
    Packages::EnginePrefs = nullptr;
});

// Works without a config too: the shared key is then empty and the catalog URL keeps the default
// of InAppPurchaseSettings.
std::shared_ptr<iap::InAppPurchaseSettings> purchaseSettings()
{
    const auto config = casino::Data::configJSON();
    const auto settings = make_shared<iap::InAppPurchaseSettings>();
    settings->CallbackSceneObjectName = purchaseReceiverName;
    settings->GameCode = "jxt";
    settings->ClientSharedKey = config ? config->getString("purchase_client_key") : "";
    // The present value is handed in as the fallback for a config that lacks the key.
    if (config)
        settings->CatalogUrlFormat = config->getString("purchase_catalog_url", settings->CatalogUrlFormat);
    settings->GameVersion = "1.0.0";
    settings->Locale = "en_US";
    settings->Currency = "USD";
    settings->QorvexAppId = QorvexConstants::AppId;
    settings->Country = "US";
    settings->Region = "CA";
    settings->ContentEnvironment = iap::Environment::Production;
    settings->Environment = iap::Environment::Production;
    settings->DeveloperNamespace = "polden";
    return settings;
}

void reportLocalNotificationLaunch()
{
    if (!casino::CrittercismInit::logLocalNotifStats)
        return;
    // Taken once, so that the time and the date below belong to the same moment even around
    // midnight.
    const platform::DateTime now = platform::Time::utcNow().toLocalTime();
    casino::StatsManager::Instance()->LogMessageClick("null", "local_notif", "", "", "",
        "Your FREE bonus coins are ready!", "", "", "", "", "", "", now.toString("HH:mm:ss"),
        now.toString("dd-MM-yyyy"));
    // Clearing the flag keeps one launch from being reported twice.
    casino::CrittercismInit::logLocalNotifStats = false;
}

} // namespace

/// What the packages are built over, and what the component keeps alive beside them.
struct Packages::Parts {
    void buildFoundation();
    void buildLogins() const;
    void installLogging() const;
    void reportStrayErrors();

    std::shared_ptr<NetSettings> netSettings = make_shared<NetSettings>();
    // QorvexConstants::AppId is read as soon as Parts is constructed, so setting it after
    // Initialize would not reach these settings.
    std::shared_ptr<ServicesSettings> servicesSettings =
        make_shared<ServicesSettings>(QorvexConstants::AppId, ApiGateway::baseUrl, serviceTimeoutSeconds);
    // Null until buildFoundation has run, as are heartBeat and coroutines.
    std::shared_ptr<EngineThreadDispatcher> dispatcher;
    std::shared_ptr<IHeartBeat> heartBeat;
    std::shared_ptr<CoroutinesPackage> coroutines;
    std::shared_ptr<IDeviceInfoDetector> device = make_shared<EngineDeviceInfoDetector>();
    std::shared_ptr<ProcessManager> processManager;
    std::shared_ptr<VelkClientV2> velk;
    std::shared_ptr<IClock> clock;
    Subscription unobservedFaults;
    Subscription uncheckedErrors;
};

// Every step uses results of the ones above it. Dereferencing a slot that is still empty throws a
// Fault, so most wrong orders show at startup. `EnginePrefs.get()` has no such check and would
// pass a null pointer on, so EnginePrefs must be filled before Track is built.
void Packages::Parts::buildFoundation()
{
    dispatcher = make_shared<EngineThreadDispatcher>();
    heartBeat = dispatcher->GenerateHeartBeat();
    coroutines = make_shared<CoroutinesPackage>(dispatcher, CoroutineAdapterList{EngineCoroutines::CreateAdapter()});
    EnginePrefs = make_shared<EnginePreferences>();
    Coroutines = coroutines->Coroutines();
    Net = make_shared<NetPackage>(make_shared<EngineWebClient>(netSettings), dispatcher, netSettings, nullptr);
    ServicesCommon = make_shared<ServicesCommonPackage>(*Net, servicesSettings);
    Auth = make_shared<AuthPackage>(*ServicesCommon);
    Track = make_shared<TrackPackage>(
        *ServicesCommon, heartBeat, *Net, device, dispatcher, EnginePrefs.get(), DeviceInfo::PersistentDataPath());
}

// Needs the slots of buildFoundation. It can be const because it assigns only static slots and no
// member of Parts.
void Packages::Parts::buildLogins() const
{
    const auto ulvassoCommonSettings = make_shared<UlvassoCommonSettings>("1.0", loginCheckSeconds);
    const auto anonymousSettings = make_shared<UlvassoAnonymousSettings>("StarterProjectAnonymousSession");
    const platform::List<std::string> permissions{"public_profile", "email", "user_friends"};
    const auto facebookSettings = make_shared<UlvassoFacebookSettings>(casino::Data::fbAppId, permissions, false);

    // The slot of the same name hides the class in this scope, hence the `sdk::`. It must be
    // filled before UlvassoFacebook, which takes it through the unchecked `get()`.
    FacebookWrapper = make_shared<sdk::FacebookWrapper>();
    Email = make_shared<EmailPackage>(*ServicesCommon);
    UlvassoCommon =
        make_shared<UlvassoCommonPackage>(ulvassoCommonSettings, *ServicesCommon, *Track, EnginePrefs.get(), device);
    UlvassoAnonymous = make_shared<UlvassoAnonymousPackage>(
        anonymousSettings, *UlvassoCommon, *Auth, *Track, EnginePrefs.get(), device);
    UlvassoFacebook = make_shared<UlvassoFacebookPackage>(
        facebookSettings, FacebookWrapper.get(), *Auth, *Track, *Email, EnginePrefs.get());
    UlvassoGooglePlay = make_shared<UlvassoGooglePlayPackage>(*Auth, *Track);
    // Not built here but taken from UlvassoCommon, so that slot must be filled first.
    LoginMonitor = UlvassoCommon->LoginMonitor();
}

// LogService must be built before this runs, or the access to its slot throws a Fault.
void Packages::Parts::installLogging() const
{
    using namespace logging;
    const auto sampler = make_shared<LogSampler>(1.0, false);
    Config::RegisterAppender(
        remoteLogKey, make_shared<remotelog::LogServiceAppender>(sampler, LogService->Service(), dispatcher));

    const auto rule = [](LogLevel level, const std::string& appender) {
        return make_shared<LogConfig>(true, level, ".*", std::set{appender});
    };
    // Both rules have the pattern ".*" and differ in level and appender: Info for the console,
    // Error for the remote log.
    const std::vector<Config::Rule> rules{rule(LogLevel::Info, "console"), rule(LogLevel::Error, remoteLogKey)};
    // Takes effect only now, so what onCreate logged earlier was not subject to these rules.
    Config::SetCurrent(make_shared<Config>(rules));
}

// Moves each report to the main thread through the dispatcher. The handlers capture the dispatcher
// by value, so they share its ownership and don't reach through Parts; it must therefore exist
// before this call, or they would hold a null pointer.
void Packages::Parts::reportStrayErrors()
{
    // Both can be raised on any thread.
    unobservedFaults = TaskScheduler::UnobservedTaskException.subscribe(
        [mainThread = dispatcher](const UnobservedTaskExceptionEventArgs& args) {
            // The arguments are copied, since the reference may be gone by the time the dispatcher
            // runs the job.
            mainThread->Invoke([args] { Log<Packages>::Error(args.Exception, "Unobserved task exception."); });
        });
    uncheckedErrors =
        Result<>::UncheckedError.subscribe([mainThread = dispatcher](const UncheckedErrorEventArgs& args) {
            // The text is made at once, on the raising thread, and only the string crosses over.
            mainThread->Invoke([text = args.ToString()] { Log<Packages>::Error("Unchecked error. {0}", text); });
        });
}

REGISTER_COMPONENT(Packages, platform::Component);

platform::Ref<Packages> Packages::Initialize()
{
    if (singleton)
        return singleton;
    // The singleton is set only after addComponent returns. Code that runs within that call must
    // use the slots, because Singleton() would still find it empty and start a second build.
    singleton = createLastingObject("QDK")->addComponent<Packages>();
    createLastingObject("QorvexEngineCallbacks")->addComponent<casino::QorvexEngineCallbacks>();
    createLastingObject(purchaseReceiverName)->addComponent<casino::NativeMessageReceiver>();
    return singleton;
}

platform::Ref<Packages> Packages::Initialize(const JsonObject& qdkConfig)
{
    // Only a config given before the first build is kept; a later one is ignored, and the call
    // just returns the existing component.
    if (!singleton)
        QDKConfig = qdkConfig;
    return Initialize();
}

void Packages::onCreate()
{
    Log<Packages>::Info("Start Packages Awake");
    // Comes first because Clock() and the steps below dereference `parts`.
    parts = make_shared<Parts>();
    parts->buildFoundation();
    parts->buildLogins();
    const auto inAppPurchaseSettings = purchaseSettings();
    reportLocalNotificationLaunch();

    // Calls the virtual Clock(), so a derived class's clock would be used here as well.
    parts->processManager = ProcessManager::Initialize(Clock());
    parts->velk = VelkClientV2::Initialize(parts->processManager);
    // Must come after buildFoundation, which makes the heartbeat and ServicesCommon, and before
    // installLogging, which reads this slot.
    LogService = make_shared<remotelog::LogServicePackage>(*ServicesCommon, *parts->heartBeat, parts->device);
    InAppPurchasePackage = make_shared<iap::InAppPurchasePackage>(*Net, *ServicesCommon, *Track, *parts->coroutines,
        parts->servicesSettings, inAppPurchaseSettings, parts->device, EnginePrefs.get());

    parts->installLogging();
    // Comes after installLogging, so that stray errors are logged under the new rules.
    parts->reportStrayErrors();
    Log<Packages>::Info("End Packages Awake");
}

// Makes the clock on first use and then returns the same one. Valid only once onCreate has set
// `parts`; the check has no lock and relies on the main thread.
std::shared_ptr<IClock> Packages::Clock()
{
    if (!parts->clock)
        parts->clock = make_shared<EngineClock>();
    return parts->clock;
}

} // namespace sdk

/*
 * Checks pieces of the start-up one by one, without running a whole game: the order in which
 * managers initialize, the address of the global data, the parsing of links and device messages,
 * the classing of devices and one edition's loading screen. Most tests feed a value in and compare
 * the result directly. The manager graph is driven by small recording steps, and the loading
 * screen is built from templates and advanced by a fixed number of frames.
 */
#include "app/lifecycle/URLStartupManager.h"
#include "app/loading/Loading.h"
#include "app/loading/LoadingMVL.h"
#include "app/loading/LoadingScreenData.h"
#include "app/native/ZEZidozi.h"
#include "app/startup/BasicInfoLoader.h"
#include "app/startup/ClientVersionCheck.h"
#include "app/startup/GameLoader.h"
#include "app/startup/LoadGlobalData.h"
#include "core/json/JSON.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/OtherApps.h"
#include "platform/templates/Templates.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/analytics/UAWrapper.h"
#include "services/GameCenterManager.h"
#include "services/ads/QADEAdManager.h"
#include "services/experiments/ExperimentManager.h"
#include "services/identity/AuthManager.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialManager.h"
#include "services/native/QorvexEngineCallbacks.h"
#include "services/notifications/NotificationManager.h"
#include "services/startup/InitializationManager.h"
#include "services/support/HelpShift.h"
#include "store/NewEconomyManager.h"
#include "tests/support/SceneTest.h"
#include "ui/MobileUIUtil.h"

namespace casino {

namespace {

class StartupPartsTest : public SceneTest {};

// A manager that does nothing but write its name into a shared string, so the string shows the
// order of starting. The step named slow does not report completion, which lets the test decide
// when its dependents may go on. The string is held by reference and must outlive the step.
class Step : public Counted, public IDependencyInitializer {
public:
    Step(std::string name, List<std::string> needs, std::string& started)
        : name(std::move(name))
        , needs(std::move(needs))
        , started(started)
    {
    }

    List<std::string> GetDependencies() const override { return needs; }
    std::string description() const override { return name; }
    void Initialize(InitializationManager& mgr) override
    {
        // The name is written before completion is reported, because that call can start waiting
        // steps before it returns. The other way round, c could be written ahead of a.
        started += name;
        if (name != "slow")
            mgr.InitializationComplete(this);
    }

private:
    std::string name;
    List<std::string> needs;
    std::string& started;
};

TEST_F(StartupPartsTest, ManagersStartOnceWhenAllTheyNeedIsComplete)
{
    std::string started;
    const Shared<InitializationManager> graph = InitializationManager::Instance();
    const auto add = [&](const char* name, List<std::string> needs) {
        graph->AddDependency(makeShared<Step>(name, needs, started));
    };
    expectError("has already been added");
    expectError("would introduce a cycle");
    // The graph takes needs that are not there yet: c waits for an a added later. The a that needs
    // c would close a circle and is refused, as is self; the next a is accepted and its repetition
    // is refused.
    add("c", {"a"});
    add("a", {"c"});
    add("a", {});
    add("a", {});
    add("self", {"self"});
    add("slow", {});
    add("d", {"c", "slow"});
    expectError("Null depType");
    add("blank", {""}); // A nameless need is reported and waits for nothing.

    graph->StartInitialization();
    // Completing a frees c, then slow and blank start. The step d is held back, since c is
    // complete but slow is not.
    EXPECT_EQ(started, "acslowblank");
    // Completion reported from outside starts d within the call, with no frame in between.
    graph->InitializationComplete(graph->GetDependencyForType("slow").get());
    EXPECT_EQ(started, "acslowblankd");
    // The graph is shared by the whole process and holds steps that refer to the local string, so
    // it is emptied before the test ends.
    InitializationManager::resetStaticClassData();
}

TEST_F(StartupPartsTest, EveryManagerIsKnownByItsOwnClassName)
{
    // The name is the manager's type in the graph and the key of its load-time statistics.
    const List<std::pair<Shared<IDependencyInitializer>, std::string>> managers = {
        {AnalyticsManager::Instance(), "AnalyticsManager"}, {AuthManager::Instance(), "AuthManager"},
        {BasicInfoLoader::Instance(), "BasicInfoLoader"}, {ClientVersionCheck::Instance(), "ClientVersionCheck"},
        {NewEconomyManager::Instance(), "NewEconomyManager"}, {ExperimentManager::Instance(), "ExperimentManager"},
        {GameCenterManager::Instance(), "GameCenterManager"}, {HelpShift::Instance(), "HelpShift"},
        {GameLoader::Instance(), "GameLoader"}, {NotificationManager::Instance(), "NotificationManager"},
        {StatsManager::Instance(), "StatsManager"}, {UAWrapper::Instance(), "UAWrapper"},
        {URLStartupManager::Instance(), "URLStartupManager"}, {QADEAdManager::Instance(), "QADEAdManager"},
        {QdkManager::Instance(), "QdkManager"}, {SocialManager::Instance(), "SocialManager"}};
    for (const auto& [manager, className] : managers)
        EXPECT_EQ(manager->description(), className);
}

TEST_F(StartupPartsTest, TheGlobalDataIsFetchedInItsBinaryForm)
{
    // The version is the number in the path. The mobile address is built from the host, that
    // version and the file's base name g, with another ending; the query is dropped.
    LoadGlobalData::setGlobalDataURL(
        JSON::parse(R"({"mini_global_data_url": "http://h/data/1234567/global/g.dat?v=1"})"));
    EXPECT_EQ(LoadGlobalData::globalUrl, "http://h/data_mobile/1234567/g.jsonb.gz");
    EXPECT_EQ(LoadGlobalData::getGlobalDataVersion(), "1234567");

    expectError("bad data version ''");
    // Without an address there is no version to find, which is reported as an error.
    LoadGlobalData::setGlobalDataURL(JSON::parse("{}"));
}

TEST_F(StartupPartsTest, LinksGiveTheirParameters)
{
    // Path parts after the scheme are read in pairs, so the lone b is dropped. In the third link
    // a=1 is replaced by the query's a=3, the empty key before 2 is skipped, and so are bad,
    // without an equals sign, and x=1=2, with two. The part after # is read like the query. Text
    // without a scheme gives nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"jaxtrelle://destination/vip", "destination=vip"},
        {"marivelle://a/1/b", "a=1"},
        {"jaxtrelle://a/1//2?a=3&bad&x=1=2#src=s", "a=3 src=s"},
        {"?a=1", ""},
    };
    for (const auto& [url, expected] : cases) {
        List<std::string> pairs;
        for (const auto& [key, value] : URLStartupManager::parametersOf(url))
            pairs.push_back(key + "=" + value);
        EXPECT_EQ(join(pairs, " "), expected) << url;
    }
}

TEST_F(StartupPartsTest, DevicesAreClassedByTheirMemory)
{
    // The memory is changed between rounds without a restart, so the class has to be worked out at
    // each call. Of the three sizes, just 1024 MB, at 20 frames a second, counts as slow.
    for (const auto [megabytes, frameRate] : {std::pair{1024, 20}, {2048, 30}, {3584, 60}}) {
        Device::facts().memoryMegabytes = megabytes;
        EXPECT_EQ(MobileUIUtil::deviceTargetFrameRate(), frameRate);
        EXPECT_EQ(MobileUIUtil::isSlowDevice(), frameRate == 20);
        EXPECT_FALSE(MobileUIUtil::isCrappyDevice());
    }
}

TEST_F(StartupPartsTest, TheDevicesMessagesAndRequestsKeepTheirForms)
{
    // The payload is cut out of the bundle's text with its nested braces intact and then parsed.
    EXPECT_TRUE(QorvexEngineCallbacks::DecodeJson(R"(Bundle[{payload={"a": {"b": 1}}, from=2}])")->contains("a"));
    // Valid JSON whose top level is a list is not accepted.
    EXPECT_FALSE(QorvexEngineCallbacks::DecodeJson("[1]"));
    // The entry c has no equals sign and is left out, so two remain.
    EXPECT_EQ(QorvexEngineCallbacks::DecodeBundle("Bundle[{a=1, b=2, c}]").count(), 2);

    // Signs and spaces are removed from the numbers, commas become semicolons, and the comma at
    // the end adds no empty recipient.
    ZEZidozi::ComposeSMS("+1 (555) 123-4567,555 0000,", "Hi");
    EXPECT_EQ(OtherApps::current().requests[0].address, "smsto:15551234567;5550000");
    EXPECT_GT(ZEZidozi::GetMemoryResidentBytes(), 1'000'000u);
}

TEST_F(StartupPartsTest, TheOtherEditionsScreenRunsItsMeterToTheEndBeforeItHides)
{
    // The panel has to be placed under the root's Loading Root and initialized before the static
    // Loading calls can reach it.
    const Ref<SceneObject> root = instantiate(Templates::load("kit/ui_root"));
    instantiate(
        Templates::load("Templates/WidgetRoot/Loading Panel MVL"), root->findDescendant("Loading Root")->transform())
        ->component<Loading>()
        ->init();
    ASSERT_TRUE(Loading::mvl());
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);

    bool wasLoadingInCallback = false;
    Loading::hide(Loading::LoadingTransactionResult::FAIL);
    // The second hide() changes the pending result from FAIL to SUCCESS, which is logged once, and
    // its callback is still called.
    Loading::hide(Loading::LoadingTransactionResult::SUCCESS, [&] { wasLoadingInCallback = Loading::isLoading(); });
    // The meter needs more than 45 and at most 60 frames to run out. The callback is called while
    // isLoading() is still true, so code in it runs before the screen counts as hidden.
    frames(45);
    screenshot("loading_mvl.png");
    EXPECT_TRUE(Loading::isLoading());
    frames(15);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(wasLoadingInCallback);
    EXPECT_EQ(timesLogged("from FAIL to SUCCESS"), 1);
}

} // namespace

} // namespace casino

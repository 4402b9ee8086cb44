#pragma once

#include "economy/core/EconomyManager.h"
#include "economy/storage/LocalStorage.h"
#include "sdk/services/QorvexConstants.h"
#include "services/startup/InitializationManager.h"
#include "store/EconomyManager.h"
#include "tests/store/StoreTest.h"

namespace casino {

/// The economy library in the running game, against the stand-in's economy service. The start-up leaves the library
/// off; a test switches it on as a build with a client id does.
class EconomyGameTest : public StoreTest {
public:
    ~EconomyGameTest() override { sdk::QorvexConstants::TruvoAndroidClientId = 0; }

    /// What the host does at start-up in a build whose economy client id is set. Waits for the start-up data too,
    /// so that the service's game config is in force.
    void switchOn()
    {
        const int synced = timesLogged("EconomyManager::OnSync - fullsync: True");
        sdk::QorvexConstants::TruvoAndroidClientId = 77;
        EconomyManager::Instance()->Initialize(*InitializationManager::Instance());
        waitFor("the library's start-up", [] { return library().HasStarted() && EconomyManager::PurchasesEnabled(); });
        waitFor("the start-up data",
            [this, synced] { return timesLogged("EconomyManager::OnSync - fullsync: True") > synced; });
    }

    /// The game stops and starts again over the same data folder, and the host starts the library again.
    void relaunch()
    {
        restart();
        closeDialogs();
        afterRestart();
        switchOn();
    }

    static economy::EconomyManager& library() { return economy::EconomyManager::GetInstance(); }
    static economy::LocalStorage& storage() { return economy::LocalStorageFactory::GetInstance(); }

protected:
    /// What the test sets up again in the new engine before the library starts.
    virtual void afterRestart() {}
};

} // namespace casino

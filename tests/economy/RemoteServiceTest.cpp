/*
 * Checks which transport the remote service factory hands out and how that transport stops, starts
 * and makes way for a double. The tests work on process-wide singletons, so each one that changes
 * such state sets it again before it ends.
 */
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyManager.h"
#include "economy/remote/VelkRemoteService.h"
#include "tests/economy/FakeRemoteService.h"

#include <gtest/gtest.h>

namespace economy {

TEST(RemoteServiceTest, TheFactoryHandsOutTheOneGatewayTransportWhateverTheNetworkMode)
{
    RemoteService* first = &RemoteServiceFactory::GetInstance();
    EconomyConfiguration::GetInstance().SetNetworkMode(NetworkMode::Http);
    EXPECT_EQ(&RemoteServiceFactory::GetInstance(), first);
    EXPECT_EQ(first, &VelkRemoteService::GetInstance());
    EXPECT_EQ(first->GetServerRejectedRequestCode(), 428);
    EconomyConfiguration::GetInstance().SetNetworkMode(NetworkMode::Velk);
}

TEST(RemoteServiceTest, AStoppedTransportSaysSoUntilItStartsAgain)
{
    VelkRemoteService& service = VelkRemoteService::GetInstance();
    EXPECT_FALSE(service.IsRemoteServiceStopped());
    service.Stop();
    EXPECT_TRUE(service.IsRemoteServiceStopped());
    service.Start();
    EXPECT_FALSE(service.IsRemoteServiceStopped());
}

TEST(RemoteServiceTest, ADoubleTakesTheTransportsPlaceAndGivesItBack)
{
    {
        // Declared before the double, so it is destroyed after it. The inner block ends both
        // lifetimes before the last check looks at the factory again.
        RemoteServiceReset reset;
        auto fake = FakeRemoteService::install();
        EXPECT_EQ(&RemoteServiceFactory::GetInstance(), fake.get());
    }
    EXPECT_EQ(&RemoteServiceFactory::GetInstance(), &VelkRemoteService::GetInstance());
}

TEST(RemoteServiceTest, NoMessageCodesAreAcknowledgedWhileTheAccountWaitsToBeSynced)
{
    // An assertion rather than an expectation: without a pending sync the next line would check
    // another case.
    ASSERT_TRUE(EconomyManager::GetInstance().NeedToReSyncPlayerData());
    EXPECT_EQ(AbstractRemoteService::GetAcknowledgePlayerMessageCodes(), "");
}

} // namespace economy

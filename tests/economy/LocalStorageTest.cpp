#include "economy/storage/DefaultLocalStorage.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

TEST(LocalStorageTest, EveryCallerGetsTheOneDeviceStorage)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    EXPECT_EQ(&storage, &LocalStorageFactory::GetInstance());
    EXPECT_EQ(&storage, static_cast<LocalStorage*>(&DefaultLocalStorage::GetInstance()));
}

} // namespace
} // namespace economy

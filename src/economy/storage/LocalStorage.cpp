/*
 * Binds the storage interface to its concrete class, DefaultLocalStorage.
 */
#include "economy/storage/LocalStorage.h"

#include "economy/storage/DefaultLocalStorage.h"

namespace economy {

LocalStorage& LocalStorageFactory::GetInstance()
{
    return DefaultLocalStorage::GetInstance();
}

} // namespace economy

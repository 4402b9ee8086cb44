#pragma once

namespace economy {

class Counter;

/// The economy library's records on the device.
// TODO(economy): nothing is stored yet, so there is never data and a counter is dropped.
class LocalStorage {
public:
    bool HasData() const { return false; }
    void AddCounter(const Counter& counter) {}
};

/// The local storage in use.
class LocalStorageFactory {
public:
    static LocalStorage& GetInstance()
    {
        static LocalStorage storage;
        return storage;
    }
};

} // namespace economy

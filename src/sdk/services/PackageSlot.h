#pragma once

#include "platform/base/Fault.h"

#include <memory>

namespace sdk {

/// Holds a package once it has been built. Using it before that throws a Fault.
template <typename T>
class PackageSlot {
public:
    PackageSlot& operator=(std::shared_ptr<T> newPackage)
    {
        package = std::move(newPackage);
        return *this;
    }

    explicit operator bool() const { return package != nullptr; }
    const std::shared_ptr<T>& get() const { return package; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!package)
            throw platform::Fault("An SDK package was used before it was built");
        return package.get();
    }

private:
    std::shared_ptr<T> package;
};

} // namespace sdk

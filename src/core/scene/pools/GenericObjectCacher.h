#pragma once

#include "core/Prelude.h"

namespace casino {

/// A pool of things to use again. It keeps only the free ones, and hands out the last one returned first.
template <typename T, typename Instance = Shared<T>>
class GenericObjectCacher : public Counted {
public:
    Instance getInstance()
    {
        // A free scene object can be destroyed along with the parent that its last user gave it.
        std::erase(freeEffectList, nullptr);
        return freeEffectList.empty() ? generateNewObject() : freeEffectList.takeAt(freeEffectList.count() - 1);
    }

    void releaseInstance(const Instance& objInstance)
    {
        if (!objInstance)
            return logError("Trying to release null!");
        if (freeEffectList.contains(objInstance))
            return logWarning("Object is already in the cached list!");
        onReleaseObject(objInstance);
        freeEffectList.push_back(objInstance);
    }

protected:
    virtual Instance generateNewObject()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return makeShared<T>();
        else
            return nullptr;
    }

    virtual void onReleaseObject(const Instance& releasingObj) {}

private:
    List<Instance> freeEffectList;
};

} // namespace casino

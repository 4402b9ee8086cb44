#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Random.h"

namespace platform {
class Value;
}

namespace casino {

/// Small helpers for collections.
class CommonDataStructures {
public:
    /// No element stays where it was, so a list of two always comes back swapped.
    template <typename T>
    static void shuffleList(List<T>& list)
    {
        using std::swap;
        for (int i = list.count() - 1; i >= 1; --i)
            swap(list[i], list[Random::range(0, i)]);
    }

    /// A buffer to be refilled: the old one if its size will do, else a new one. Move the old one in.
    template <typename T>
    static List<T> resizedArray(List<T> oldArray, int newSize, bool isLargerOkay)
    {
        if (oldArray.count() == newSize || (isLargerOkay && oldArray.count() > newSize))
            return oldArray;
        return List<T>(newSize);
    }

    /// A parameter table from names each followed by its value, or none when the last value is missing.
    static std::optional<OrderedMap<std::string, Value>> hash(const List<Value>& args);

    /// Destroys the thing unless it is gone already.
    static void selfDestructObject(const Ref<SceneObject>& obj);
    static void selfDestructObject(const Ref<Component>& obj);
};

} // namespace casino

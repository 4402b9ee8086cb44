#pragma once

#include <cstdint>
#include <optional>

namespace economy {

/// Equality where either side may be absent.
class EqualsUtils {
public:
    /// Two absent values are equal; an absent one equals nothing present.
    template <typename T>
    static bool areEqual(const std::optional<T>& aThis, const std::optional<T>& aThat)
    {
        if (!aThis)
            return !aThat;
        return aThat && *aThis == *aThat;
    }
    static bool areEqual(bool aThis, bool aThat) { return aThis == aThat; }
    static bool areEqual(char aThis, char aThat) { return aThis == aThat; }
    static bool areEqual(int64_t aThis, int64_t aThat) { return aThis == aThat; }
};

} // namespace economy

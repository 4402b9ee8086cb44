#pragma once

#include "core/Prelude.h"

#include <string_view>

namespace casino {

class JSON;

/// The server's table of tuning values. Reading a key that it lacks logs an error and gives the default.
class LiveData {
public:
    static inline const List<std::string> EMPTY_ARRAY;

    explicit LiveData(Shared<JSON> json);

    /// Unlike the getters, this does not log a missing key.
    bool hasKey(std::string_view key) const;
    bool isValid() const;
    bool isValid(std::string_view key) const;

    Shared<JSON> getJSON(std::string_view key) const;
    int getInt(std::string_view key, int defVal = 0) const;
    float getFloat(std::string_view key, float defVal = 0) const;
    int64_t getLong(std::string_view key, int64_t defVal = 0) const;
    bool getBool(std::string_view key, bool defVal = false) const;
    List<std::string> getArray(std::string_view key, const List<std::string>& defVal = EMPTY_ARRAY) const;
    std::string getString(
        std::string_view key, std::string_view defVal = {}, std::string_view defaultIfEmptyString = {}) const;

    std::string ToString() const;

private:
    Shared<JSON> json;
};

} // namespace casino

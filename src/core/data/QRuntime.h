#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The server's table of runtime settings. Without a valid table, each getter logs an error and gives its default.
class QRuntime {
public:
    explicit QRuntime(Shared<JSON> json);

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    int64_t getLong(std::string_view key, int64_t defaultValue = 0) const;
    bool getBool(std::string_view key, bool defaultValue = false) const;
    /// Without blanks at either end.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    List<std::string> getStringArray(std::string_view key, const List<std::string>& defVal = {}) const;
    std::string ToString() const;

private:
    bool checkValid() const;

    Shared<JSON> json;
};

} // namespace casino

#pragma once

#include "platform/base/List.h"

#include <string>
#include <string_view>
#include <utility>

namespace economy {

/// A message's headers: each name with its values in order. Names are looked up ignoring case, and kept as first
/// given. Looking a name up leaves an empty entry for it, which writes nothing.
class QorvexEconomyHeaders {
public:
    using Values = platform::List<std::string>;

    /// The values of the first name equal to this one ignoring case; a new empty entry when there is none.
    Values& GetAll(std::string_view name);
    void Add(std::string_view name, std::string value);
    /// The first value, or the empty text.
    std::string Get(std::string_view name);
    bool Contains(std::string_view name);
    void Set(std::string_view name, std::string value);
    /// Removes the entry of exactly this name, case included.
    void Pop(std::string_view name);
    /// Each value as "name: value" and CR LF, in order.
    void Write(std::string& out) const;
    platform::List<std::string> Keys() const;
    void Clear() { headers.clear(); }

    const platform::List<std::pair<std::string, Values>>& Entries() const { return headers; }

private:
    platform::List<std::pair<std::string, Values>> headers;
};

} // namespace economy

#pragma once

#include <optional>
#include <string>

namespace sdk {

/// A text that names a player, or is not set. Ids of different kinds do not compare.
template <typename Kind>
class IdentityValue {
public:
    IdentityValue() = default;
    explicit IdentityValue(std::string text)
        : text(std::move(text))
    {
    }

    std::string ToString() const { return text.value_or("not set"); }

    /// The same, under the name that the game's formatting looks for.
    std::string toString() const { return ToString(); }
    bool operator==(const IdentityValue&) const = default;

protected:
    std::optional<std::string> text;
};

/// The id of one login on the service back end.
class Qid : public IdentityValue<Qid> {
public:
    using IdentityValue::IdentityValue;
};

/// A user's id on a social network.
class Snuid : public IdentityValue<Snuid> {
public:
    using IdentityValue::IdentityValue;
};

/// The id of a player in one app, which groups several logins.
class Pid : public IdentityValue<Pid> {
public:
    using IdentityValue::IdentityValue;

    static Pid FromQid(const Qid& qid) { return Pid(qid.ToString()); }
    Qid ToQid() const { return text ? Qid(*text) : Qid(); }
};

} // namespace sdk

template <typename Id>
    requires std::is_base_of_v<sdk::IdentityValue<Id>, Id>
struct std::hash<Id> {
    size_t operator()(const Id& id) const { return hash<string>()(id.ToString()); }
};

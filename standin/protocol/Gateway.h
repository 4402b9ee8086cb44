#pragma once

#include "standin/http/Request.h"

#include <optional>

namespace standin {
class Player;
class Refusal;
class World;
} // namespace standin

/// The forms in which the service back end is asked and answers.
namespace standin::Gateway {

inline constexpr const char* pathPrefix = "/gateway/";

/// An empty body reads as an empty object.
DataNode readBody(const Request& request);

/// The player whose token the call carries. Refuses a call without a good one.
Player caller(World& world, const Request& request);
/// For calls that may be made before login: nothing without a token, but a bad one is still refused.
std::optional<Player> callerIfAny(World& world, const Request& request);

/// A string node is sent as the bare text.
Response reply(const Request& request, const DataNode& data);
Response refuse(const Request& request, const Refusal& refusal);

} // namespace standin::Gateway

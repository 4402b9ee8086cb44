#pragma once

#include <string_view>

namespace sdk::ApiGateway {

/// The host of the service back end. The platform sends what is addressed to it to the engine's server.
inline constexpr const char* host = "game.localhost";
inline constexpr const char* baseUrl = "http://game.localhost/gateway/";

/// The host also serves plain files, which come without the gateway's envelope.
inline bool serves(std::string_view url)
{
    return url.find("game.localhost/gateway") != std::string_view::npos;
}

} // namespace sdk::ApiGateway

#pragma once

#include "standin/http/Request.h"

#include <optional>

namespace standin {
class Refusal;
class World;
} // namespace standin

/// The forms in which the game server and the data hosts are asked and answer.
namespace standin::GameWire {

/// The fields of a URL-encoded body, all as text.
DataNode readForm(std::string_view body);
/// Refuses a form whose "h" is not its signature.
DataNode readSignedForm(const World& world, const Request& request);
std::string signature(const DataNode& form, std::string_view salt);

/// The form's "batch", inflated if need be; nothing when it is damaged.
std::optional<std::string> batchText(const DataNode& form);

/// JSON text, deflated when it is long.
Response reply(const DataNode& document);
/// Binary JSON in gzip.
Response binaryReply(const DataNode& document);
/// An error block that tells the client not to try again.
Response refuse(const Refusal& refusal);

} // namespace standin::GameWire

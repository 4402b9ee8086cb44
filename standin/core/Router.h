#pragma once

#include "standin/http/Request.h"

namespace standin {

class World;

/// Answers a request as one transaction. Whatever goes wrong becomes an error in the form that the caller expects.
Response answer(World& world, const Request& request);

} // namespace standin

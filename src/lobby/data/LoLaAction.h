#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// A tile of the layout file that runs a call to action.
class LoLaAction : public Counted {
public:
    static void populateAll(const Shared<JSON>& data);

    std::string action;
    std::string imagePath;
};

} // namespace casino

#pragma once

#include "sdk/services/Qid.h"
#include "sdk/tracking/Taxonomy.h"
#include "sdk/tracking/TrackEnums.h"
#include "sdk/util/ClientId.h"
#include "sdk/util/Snid.h"
#include "sdk/util/TimeUtil.h"

#include <vector>

namespace sdk {

/// An absent text is written as null where its member is required, and is left out elsewhere.
using TrackText = const std::optional<std::string>&;
using TrackTextList = std::vector<std::optional<std::string>>;
using OptionalTaxonomy = const std::optional<Taxonomy>&;
using OptionalQidList = const std::optional<std::vector<Qid>>&;

} // namespace sdk

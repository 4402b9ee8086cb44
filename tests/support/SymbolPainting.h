#pragma once

#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"

#include <string>

namespace casino {

/// The texture that a machine's reels paint one of its symbols as, which every piece that shows the symbol away from
/// the reels shows too.
inline std::string paintingOf(const std::string& key, const std::string& symbol)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    return record ? SymbolArt::textureOf(SymbolFrame::themed(record->get("theme"), key), symbol) : std::string();
}

} // namespace casino

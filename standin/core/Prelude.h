#pragma once

#include "platform/base/DataNode.h"
#include "platform/base/List.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

using namespace platform;

} // namespace standin

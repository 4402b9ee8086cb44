#pragma once

#include "platform/base/EnumNames.h"

namespace sdk {

enum class WebMethod { Get, Post, Put, Delete };
ENUM_NAMES(WebMethod, Get, Post, Put, Delete);

} // namespace sdk

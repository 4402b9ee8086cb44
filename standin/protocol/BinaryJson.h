#pragma once

#include "standin/core/Prelude.h"

namespace standin {

/// The document in the client's binary form. Every string is spelled out: the form's back references are optional
/// for a writer, and gzip finds the repeats as well.
std::string toBinaryJson(const DataNode& document);

} // namespace standin

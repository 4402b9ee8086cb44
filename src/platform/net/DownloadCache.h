#pragma once

#include <string>

/// Where downloaded bundles are kept between runs.
namespace platform::DownloadCache {

std::string folder();

/// Tells whether it is empty afterwards.
bool clear();

} // namespace platform::DownloadCache

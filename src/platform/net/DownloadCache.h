#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Downloaded bundles, kept between runs by address and version. File names are hashes, so that no address can lead
/// out of the folder.
namespace platform::DownloadCache {

/// Empty when the engine has no storage; then nothing is kept.
std::string folder();
bool has(const std::string& url, int version);
std::optional<std::string> read(const std::string& url, int version);
/// Replaces whatever version was kept for the address.
bool store(const std::string& url, int version, std::string_view bytes);
void remove(const std::string& url);
/// Tells whether it is empty afterwards.
bool clear();

} // namespace platform::DownloadCache

#pragma once

#include "platform/base/List.h"

#include <string>
#include <string_view>

/// Strings, integers and floats that survive a restart. Changes are written at the end of the frame, in one step, to
/// a file that only its owner can read. Asking for a key as another type than it was set gives the fallback.
namespace platform::Settings {

std::string getString(std::string_view key, std::string_view fallback = {});
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);

void setString(std::string_view key, std::string_view value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);

bool has(std::string_view key);
List<std::string> keys();
void remove(std::string_view key);
void removeAll();

/// Writes the changes now.
void save();

/// Switches to the settings in that file; with an empty path they are kept in memory only.
void open(std::string path);

} // namespace platform::Settings

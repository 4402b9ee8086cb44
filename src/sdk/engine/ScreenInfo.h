#pragma once

/// The screen's size in pixels and its density. A query that fails is logged and gives 0.
namespace sdk::ScreenInfo {

int Width();
int Height();
float Dpi();

} // namespace sdk::ScreenInfo

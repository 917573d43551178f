#pragma once

#include "platform/sdl/SdlHandles.h"

#include <filesystem>

namespace tavik {

// The SVG file drawn at width × height pixels, or nullptr (with an error line) when it cannot be
// read or drawn. Used for pictures outside the sprite atlas: the window's and the desktop's icon.
SurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height);

} // namespace tavik

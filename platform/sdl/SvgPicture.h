#pragma once

#include "platform/sdl/PixelImage.h"
#include "platform/sdl/SdlHandles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tavik {

// The SVG file drawn at width × height pixels, or nullptr (with an error line) when it cannot be
// read or drawn. Used for pictures outside the sprite atlas: the window's and the desktop's icon.
SurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height);

// The SVG document's bytes drawn at width × height pixels as a premultiplied picture; empty,
// with the reason in `error`, when they cannot be drawn. Safe to call from any thread.
PixelImage RasteriseSvgBytes(const std::vector<char>& bytes, int width, int height,
                             std::string& error);

} // namespace tavik

#pragma once

#include "presentation/ClipFrameSource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tavik {

// The clips' pictures as SVG files of a folder on disk (assets/miniclips): resource folder
// "Miniclips/HighEnd/Saut" is <root>/HighEnd/Saut, and its picture "frame_03.svg" is the sprite
// "Miniclips/HighEnd/Saut/frame_03". Pictures are listed by file name.
class FolderClipFrames final : public ClipFrameSource {
public:
    static constexpr int FRAME_SIZE = 240;

    explicit FolderClipFrames(std::filesystem::path root) : root(std::move(root)) {}

    std::vector<std::string> FramesIn(const std::string& folder) const override;

    struct FrameFile {
        std::string spriteName;
        std::filesystem::path file;
    };
    // Every picture of every clip, for the renderer's sprite index (each FRAME_SIZE square).
    std::vector<FrameFile> AllFrames() const;

private:
    std::filesystem::path root;
};

} // namespace tavik

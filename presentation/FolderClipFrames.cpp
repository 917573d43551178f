/*
 * Lists SVG frames on disk under `root` and names them as resources, with a fixed prefix and no
 * extension. FramesIn reads one folder without its subfolders, while AllFrames walks the whole
 * tree and keeps each file's path.
 */
#include "presentation/FolderClipFrames.h"

#include "platform/Log.h"

#include <algorithm>
#include <system_error>

namespace tavik {

namespace {

constexpr std::string_view RESOURCE_PREFIX = "Miniclips/";

std::string WithoutTrailingSlash(std::string text) {
    while (!text.empty() && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

} // namespace

std::vector<std::string> FolderClipFrames::FramesIn(const std::string& folder) const {
    const std::string resource = WithoutTrailingSlash(folder);
    // Trailing slashes are already gone, so the bare prefix folder fails this test too. Two dots
    // are refused anywhere, even within a name such as "a..b".
    if (!resource.starts_with(RESOURCE_PREFIX) || resource.find("..") != std::string::npos) {
        Log::Error("[FolderClipFrames] Not a clip folder : " + folder);
        return {};
    }
    const std::filesystem::path directory = root / resource.substr(RESOURCE_PREFIX.size());
    std::error_code error;
    std::vector<std::string> files;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") {
            files.push_back(it->path().stem().string());
        }
    }
    // An error part way through drops the names gathered so far, so a clip is never returned with
    // only some of its frames.
    if (error) {
        Log::Error("[FolderClipFrames] Cannot list " + directory.string() + " : " +
                   error.message());
        return {};
    }
    // Directory order is unspecified. The sort compares text, so "f10" comes before "f2" unless
    // numbers are padded.
    std::sort(files.begin(), files.end());
    std::vector<std::string> frames;
    frames.reserve(files.size());
    for (const std::string& stem : files) {
        frames.push_back(resource + "/" + stem);
    }
    return frames;
}

std::vector<FolderClipFrames::FrameFile> FolderClipFrames::AllFrames() const {
    std::vector<FrameFile> all;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") {
            const auto relative = std::filesystem::relative(it->path(), root, error);
            std::string name = std::string(RESOURCE_PREFIX) + relative.generic_string();
            // Cuts the four characters of ".svg", which the extension test above guarantees.
            name.resize(name.size() - 4);
            all.push_back({name, it->path()});
        }
    }
    std::sort(all.begin(), all.end(),
              [](const FrameFile& a, const FrameFile& b) { return a.spriteName < b.spriteName; });
    return all;
}

} // namespace tavik

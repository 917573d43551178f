#pragma once

#include <string>
#include <vector>

namespace tavik {

// Where the mood clips' pictures are stored: the sprite names of every picture under a resource
// folder ("Miniclips/HighEnd/Saut"), in the order the store lists them.
class ClipFrameSource {
public:
    virtual ~ClipFrameSource() = default;
    virtual std::vector<std::string> FramesIn(const std::string& folder) const = 0;
};

} // namespace tavik

#pragma once

#include "platform/engine/Event.h"
#include "services/ParameterTable.h"

#include <functional>

namespace tavik {

// The rewarded videos of the end screens: an unset request makes every video asked for
// unavailable.
struct OutcomeHooks {
    // Asks for a rewarded video of that kind (0 a key, 1 a life); the caller has subscribed to
    // hear when one has been watched to its end.
    static inline std::function<void(int type, const OptionalParameters& hash)> RequestVideo;
    // Raised by the video service when a video has been watched to its end, with the kind and
    // the table it was asked with.
    static inline Event<int, const OptionalParameters&> OnAdWatched;
};

} // namespace tavik

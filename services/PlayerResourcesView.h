#pragma once

#include <optional>
#include <string>

namespace tavik {

// What event reporting reads of the player: resource counts, the tutorial flag and the user id
// of the progression record. The app points it at the player resources and the content loader.
class PlayerResourcesView {
public:
    virtual ~PlayerResourcesView() = default;
    // Non-const: a first read writes the default into the preference store.
    virtual int RemainingKey() = 0;
    virtual int RemainingLife() = 0;
    virtual int RemainingBonus() = 0;
    virtual bool HasEndedTuto() = 0;
    // The progression's user id; none while no progression record exists.
    virtual std::optional<std::string> UserId() = 0;
};

} // namespace tavik

#pragma once

#include <functional>

namespace tavik {

// The social network kit the game reports its activation to.
class SocialKit {
public:
    virtual ~SocialKit() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the kit; onStarted runs once it has started (it may run before Init returns).
    virtual void Init(std::function<void()> onStarted) = 0;
    // Tells the kit the app was activated.
    virtual void ActivateApp() = 0;
};

} // namespace tavik

#pragma once

#include "platform/analytics/SocialKit.h"

namespace tavik {

// The desktop has no social network: the kit starts at once and only logs what it is told.
class DesktopSocialKit final : public SocialKit {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onStarted) override;
    void ActivateApp() override;

private:
    bool initialized = false;
};

} // namespace tavik

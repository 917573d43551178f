#pragma once

namespace tavik {

// The round screen's counts carried by the end-of-round report. Registered by the round screen
// while it lives; without one both counts are 0.
class RoundUsageSource {
public:
    virtual ~RoundUsageSource() = default;
    virtual int BonusUsedDuringGameplay() const = 0;
    virtual int NbHelpUsedDuringGameplay() const = 0;
};

} // namespace tavik

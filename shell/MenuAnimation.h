#pragma once

namespace tavik {

// A screen's opening or closing animation, as a screen drives it: run it (forward, or backward
// when it last ran forward), or mark a run in progress as over so another one may start.
class MenuAnimation {
public:
    virtual ~MenuAnimation() = default;
    virtual void RunSequence() = 0;
    virtual void StopRunning() = 0;
};

} // namespace tavik

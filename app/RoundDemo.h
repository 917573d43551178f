#pragma once

#include "platform/engine/Widget.h"

#include <string>

namespace tavik {

// Two buttons on the main menu that open a quiz round of the shipped content straight away, a
// points round and a timed round, so the round screen can be played and looked at before the
// level and rules screens lead to it. Shown only when the game is started with --round-demo.
class RoundDemo : public Widget {
public:
    explicit RoundDemo(std::string name = "RoundDemo");

    // Opens the first quiz round whose pattern uses the timer (or not).
    static void OpenQuizzRound(bool timed);
};

} // namespace tavik

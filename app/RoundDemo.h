#pragma once

#include "platform/engine/Widget.h"

#include <string>

namespace tavik {

// Buttons on the main menu that open a round of the shipped content straight away (a points
// quiz, a timed quiz, a clue round), so the round screen can be played and looked at before the
// level and rules screens lead to it. Shown only when the game is started with --round-demo.
class RoundDemo : public Widget {
public:
    explicit RoundDemo(std::string name = "RoundDemo");

    // Opens the first quiz round whose pattern uses the timer (or not).
    static void OpenQuizzRound(bool timed);
    // Opens the first clue round of the first level.
    static void OpenClueRound();
};

} // namespace tavik

#pragma once

#include "platform/engine/Widget.h"
#include "services/ParameterTable.h"

#include <functional>
#include <string>

namespace tavik {

// A strip of small buttons that end a quiz round of the first level as the round screen would:
// won with a prize, lost with a reason, won with enough points to cross a reward gauge level.
// So the quiz end screen can be looked at before a round can be played through. Shown with the
// alert demonstration strip.
class OutcomeDemo : public Widget {
public:
    static constexpr int WIN_POINTS = 120;
    static constexpr int WIN_PERCENT = 90;

    explicit OutcomeDemo(std::string name = "OutcomeDemo");

private:
    void AddDemo(const std::string& name, const std::string& label, float x,
                 std::function<void()> open);
    // The first quiz round of the first level with a question drawn; false without content.
    static bool PrepareRound();
    static void EndRound(const ParameterTable& table);
};

} // namespace tavik

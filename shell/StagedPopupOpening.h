#pragma once

#include "shell/PopupOpening.h"

#include <vector>

namespace tavik {

class Tween;

// A popup opening made of tweens that all start together from their beginning; their delays
// stage it (the dimmed background first, then the body, then its text and buttons).
class StagedPopupOpening final : public PopupOpening {
public:
    void Add(Tween& tween) { tweens.push_back(&tween); }
    void Open() override;

private:
    std::vector<Tween*> tweens;
};

} // namespace tavik

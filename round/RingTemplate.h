#pragma once

#include "platform/engine/Vec2.h"

#include <string>

namespace tavik {

class GamePlayRingManager;
class Node;

// What every ring of a round is made from: pictures, sizes, tween settings. A ring's mass
// multiplies `scale`. Sizes are in the ring's own space (the quiz picture is 421 × 423).
struct RingTemplate {
    Vec2 scale{0.85f, 0.85f};
    float width = 421;
    float height = 423;
    float colliderRadius = 210;
    std::string quizzSprite = "ring_quizz";
    std::string clueSprite = "ring_clue";
    std::string shadowSprite = "ring_shadow";
    std::string orderMarkSprite = "ring_order";
    // The syllable's font size in the ring's space, and the smallest size it may take on screen
    // (UI units) however small the ring, so every syllable stays readable.
    float syllabFontSize = 120;
    float minScreenFontSize = 34;
    // Hidden rings: faded and a little smaller, growing to their size when revealed.
    float hiddenRingAlpha = 0.45f;
    float hiddenScaleFactor = 0.82f;
    double revealDuration = 0.35;

    // Creates a ring under `parent`, at the template's scale, not yet configured (SetRing).
    GamePlayRingManager& Instantiate(Node& parent, std::string name) const;
};

} // namespace tavik

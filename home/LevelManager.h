#pragma once

#include "content/Sequence.h"
#include "home/RingContentData.h"
#include "platform/engine/Button.h"

#include <optional>
#include <string>

namespace tavik {

class Label;
class ScaleTween;
class Sprite;

// One entry of the level map: a ring showing the level's number, whether it is locked, how far it
// has progressed (a light filling the ring) and whether its secret word may be proposed (a smile
// instead of the number) or is found (a full smile on a grey ring). A tap on an open level opens
// the level screen; the first entry of the map is the tutorial's.
class LevelManager : public Button {
public:
    explicit LevelManager(std::string name = {});

    Label* NumLevelLabel = nullptr;
    Sprite* LevelSprite = nullptr;
    Sprite* LightedSprite = nullptr;
    Sprite* SmileSprite = nullptr;
    Sprite* FullSmileSprite = nullptr;
    // Shown while the level is locked.
    Sprite* LockSprite = nullptr;
    Sequence sequence;
    std::string NormalStateRingSprite = "map_level";
    std::string GreyedStateRingSprite = "map_level_done";
    ScaleTween* tweenScale = nullptr;
    Vec2 saveScale{1, 1};

    // Shows that level as the progression record has it. A locked level whose previous level is
    // done is unlocked (and saved) on the way.
    void SetSequence(const Sequence& shown);
    // Makes this the tutorial's entry.
    void SetTuto();
    // Drawing depths: ring at widgetDepth, progress light above it, marks above that, and the
    // label above every entry's ring.
    void SetDepth(int widgetDepth, int maxDepth);
    void UpdateLabelData(const RingContentData& ringContentData);

    // Whether the entry shows a level (not the tutorial) and which.
    bool ShowsLevel() const { return showsLevel; }

    // The tap on an open level.
    void ChooseLevel();
    // The tap on the tutorial's entry.
    void AlertTuto();

private:
    // Finds the parts the template did not hand over.
    void LookUpParts();
    void SecurityCheck();

    bool showsLevel = false;
};

} // namespace tavik

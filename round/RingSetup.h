#pragma once

#include "content/Ring.h"

#include <string>
#include <vector>

namespace tavik {

class GamePlayRingManager;
class Node;
class Widget;
struct RingTemplate;

// What the round screen holds and hands to the ring set-up.
struct RingSetupContext {
    // ParentRings: the container of the ring objects (its children are the rings).
    Node& parentRings;
    // RingBackgroundWidget: the area whose size steers placement; it gets the "RingBounds"
    // border collider if it has none.
    Widget& ringBackground;
    const RingTemplate& ringTemplate;
    // The round screen's Rings, filled in creation order (decoys included).
    std::vector<GamePlayRingManager*>& rings;
    // The total of the real rings' masses (masseMaxAnneaux).
    float masseMaxAnneaux = 2.4f;
};

// The round's ring set-up: which rings, their sizes and variants, the chain they form, and the
// per-frame recentring of the ring cloud. Reads the current round pattern and question from
// LevelsLoader.
class RingSetup {
public:
    // Builds the rings of the current question under parentRings (called once per round, after
    // the answer boxes exist). Nothing when there is no current question.
    static void LoadRings(RingSetupContext& context);
    // Creates the decoy that follows the real ring at sorted position `index` and appends it.
    static GamePlayRingManager* CreateFakeRing(RingSetupContext& context, int index);
    // Moves parentRings to minus the mean of the rings' local positions, so the ring cloud stays
    // centred on the area. LoadRings places a node after the rings that calls this every frame
    // once they have turned; nothing else needs to call it.
    static void RecentreRings(const std::vector<GamePlayRingManager*>& rings, Node& parentRings);
};

} // namespace tavik

#pragma once

#include "content/Ring.h"
#include "content/RoundType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace tavik {

class AlphaTween;
class Button;
class CircleCollider;
class Collider;
class Label;
class ScaleTween;
class Sprite;

// One floating ring of a round: a badge carrying a syllable (or a decoy letter) that hangs on the
// ring created before it and turns around it every frame, so the round's rings move like a loose
// string of beads. A contact with another ring or with the area's border turns the rest of the
// chain the other way. Built by RingTemplate; configured once by SetRing.
class GamePlayRingManager : public Widget {
public:
    enum class State { NotSelected = 0, Selected = 1 };

    static constexpr const char* VARIANT_NORMAL = "NORMAL";
    static constexpr const char* VARIANT_EMPTY_RINGS = "EMPTY_RINGS";
    static constexpr const char* VARIANT_MORE_RINGS = "MORE_RINGS";
    // The tag of the ring area's border collider.
    static constexpr const char* RING_BOUNDS_TAG = "RingBounds";
    static constexpr const char* SELECT_EFFECT = "PFX_CircleBIGShot_01";

    // Placements tried against the parent before the ring settles for the freest one seen: an
    // area too crowded to hold the ring must not keep the round from starting.
    static constexpr int MAX_PLACEMENTS = 64;
    // Below this many placements the angle is drawn away from the parent's quarter of the area.
    static constexpr int STEERED_PLACEMENTS = 15;
    static constexpr float ROOT_SPEED = 0.05f;
    static constexpr float MIN_SPEED = 0.02f;
    static constexpr float MAX_SPEED = 0.05f;
    static constexpr double REVERSAL_COOLDOWN = 1.0;

    // Raised when a ring is tapped, with the ring's record and variant, before the ring marks
    // itself selected. The round controller registers on it in clue rounds.
    static inline Event<tavik::Ring&, const std::string&> OnRingTouched;

    explicit GamePlayRingManager(std::string name = {});
    ~GamePlayRingManager() override;

    State RingState = State::NotSelected;
    GamePlayRingManager* parentRing = nullptr;
    tavik::Ring Ring;
    bool Hidden = false;
    int direction = 1;
    // Degrees per frame.
    float speed = ROOT_SPEED;
    Widget* mainWidget = nullptr;
    Label* mainLabel = nullptr;
    Button* mainTrigger = nullptr;
    CircleCollider* MainCollider = nullptr;
    AlphaTween* tweenAlpha = nullptr;
    AlphaTween* tweenAlphaRing = nullptr;
    ScaleTween* tweenScaleRing = nullptr;
    int numberOfSet = 0;
    Widget* parentWidget = nullptr;
    Vec2 relativeDistance;
    bool JustChangedDirection = false;
    std::string QuizzSprite;
    std::string ClueSprite;
    Sprite* RingSpriteObject = nullptr;
    Widget* ShadowObject = nullptr;
    Label* AsteriskObject = nullptr;
    std::string RingVariant = VARIANT_NORMAL;
    Widget* BonusSyllabObject = nullptr;
    Label* BonusSyllabLabel = nullptr;
    bool IsABonusSyllabEnabled = false;
    // Template values: the hidden ring's share of its size, the syllable's font size in the
    // ring's space and the smallest size it may take on screen.
    float hiddenScaleFactor = 1;
    float fontSize = 120;
    float minScreenFontSize = 0;

    // The round's rings in creation order (the round screen's Rings), read by the overlap test
    // at placement and by the contact rule. A ring leaves it when destroyed, so the list must
    // outlive the ring.
    void SetRoundRings(std::vector<GamePlayRingManager*>* rings) { roundRings = rings; }
    std::vector<GamePlayRingManager*>* RoundRings() const { return roundRings; }

    // Configures and places the ring; `parent` is null for the first ring of the chain.
    void SetRing(const tavik::Ring& ring, GamePlayRingManager* parent, bool hidden, Widget& area,
                 RoundType gameplayType, const std::string& variant);
    // Places the ring against its parent at a random angle, again while it overlaps another
    // ring, up to MAX_PLACEMENTS (then the freest place tried is kept).
    void SetStartPosition();

    void ShowSyllab();
    void HideSyllab();
    void ShowAnimation();
    void SelectRing();
    void UnSelectRing();
    void SetSyllabOrder();
    void DisplaySyllabOrder();
    void HideSyllabOrder();
    // The tap; bound to the touch trigger in clue rounds only.
    void RingTouched();

    // One frame of turning around the parent (or the container for the first ring), by
    // direction × speed × timeScale degrees.
    void Turn(float timeScale);
    // Turns the other way, unless it already did less than REVERSAL_COOLDOWN s of game time ago.
    void Reverse();

    // Listens to the collider's contacts (the template calls it once).
    void BindContacts();

    // Radius used in placement: the collider's radius times the local x scale.
    float PlacementRadius() const;

protected:
    void LateUpdate(const FrameTime& time) override;
    void OnDestroy() override;

private:
    void OnContact(Collider& other);
    void ReverseRingsAfter(int order);
    void FitLabels();
    // The smallest clearance from this ring to the others of the round at its current place
    // (negative when overlapping); the first overlapping ring found ends the walk.
    float Clearance(bool stopAtFirstOverlap) const;
    bool TutorialTapStep() const;

    std::vector<GamePlayRingManager*>* roundRings = nullptr;
    bool tapBound = false;
    // The ring's scale on screen when its labels were last fitted.
    float fittedScale = 1;
};

} // namespace tavik

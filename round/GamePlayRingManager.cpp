/*
 * Places a ring bearing a syllable beside its parent ring, keeps it circling that parent, and
 * handles its taps and contacts. SetRing fills in the ring's data, searches for a start position
 * clear of its neighbours, then sets up the tweens and labels. From then on LateUpdate turns the
 * ring each frame around wherever its parent now stands, so a chain of rings moves together.
 * Contacts reverse the rings of higher displayOrder through the shared roundRings list, which
 * placement reads too and which a destroyed ring leaves. The ring's scale must be set before
 * SetRing, as placement and the scale tween both start from it.
 */
#include "round/GamePlayRingManager.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/CircleCollider.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "presentation/FXManager.h"
#include "progression/PlayerManager.h"
#include "shell/TutorialGuide.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavik {

namespace {

// Smaller than OVERLAP_MARGIN, so a ring set beside its parent would count as overlapping it by 2;
// Clearance leaves the parent out for that reason.
constexpr float PLACEMENT_GAP = 2;
constexpr float OVERLAP_MARGIN = 4;
constexpr float SELECTED_ALPHA = 0.5f;
constexpr Vec2 ONE_CHARACTER_LABEL{233, 182};
constexpr Vec2 LONGER_LABEL{187, 146};
// How far the ring's size on screen may drift before its labels are fitted again.
constexpr float SCALE_REFIT_SHARE = 0.02f;

float DrawBetween(Random& random, float low, float high) {
    return low + static_cast<float>(random.Unit()) * (high - low);
}

int DrawDirection(Random& random) {
    return random.Range(0, 2) == 0 ? 1 : -1;
}

// The angle range that points away from the quarter of the area the parent lies in, narrowing
// as the parent nears a corner.
std::pair<float, float> SteeredAngleRange(Vec2 parent, float width, float height) {
    // Angles are in degrees from the point straight below the parent. A parent at (100, 50) in a
    // 400 by 200 area gives x = 22.5 and y = 22.5, so the first case returns 67.5 and -157.5. The
    // bounds come in either order and the caller must sort them. A zero width or height counts as
    // no offset on that axis.
    const float x = width != 0 ? 90 * parent.x / width : 0;
    const float y = height != 0 ? 90 * parent.y / height : 0;
    if (parent.x > 0 && parent.y > 0) {
        return {90 - x, -180 + y};
    }
    if (parent.x > 0) {
        return {-270 + x, y};
    }
    if (parent.y > 0) {
        return {-90 - x, 180 - y};
    }
    return {270 + x, -y};
}

} // namespace

GamePlayRingManager::GamePlayRingManager(std::string name) : Widget(std::move(name)) {}

GamePlayRingManager::~GamePlayRingManager() = default;

void GamePlayRingManager::SetRing(const tavik::Ring& ring, GamePlayRingManager* parent, bool hidden,
                                  Widget& area, RoundType gameplayType,
                                  const std::string& variant) {
    Random& random = Services::Get().Rng();
    RingVariant = variant;
    if (gameplayType == RoundType::QUIZZ) {
        RingSpriteObject->SetSpriteName(QuizzSprite);
        RingSpriteObject->SetAspectRatio(421.0f / 423.0f);
        RingSpriteObject->SetKeepAspect(KeepAspect::BasedOnWidth);
        RingSpriteObject->SetWidth(421);
        ShadowObject->SetActive(false);
    } else {
        RingSpriteObject->SetSpriteName(ClueSprite);
        ShadowObject->SetActive(true);
    }
    if (variant == VARIANT_EMPTY_RINGS) {
        mainLabel->SetActive(false);
        AsteriskObject->SetActive(true);
    } else if (variant == VARIANT_NORMAL) {
        mainLabel->SetActive(true);
        AsteriskObject->SetActive(false);
    } else {
        // A variant other than these two leaves the main label as it was and only hides the
        // question marks.
        AsteriskObject->SetActive(false);
    }
    parentRing = parent;
    Ring = ring;
    Hidden = hidden;
    parentWidget = &area;
    speed = parent == nullptr ? ROOT_SPEED : DrawBetween(random, MIN_SPEED, MAX_SPEED);
    // Needs parentRing and parentWidget, set just above, and the ring's full scale, so it comes
    // before HideSyllab rewinds the scale tween.
    SetStartPosition();

    // The present scale becomes the size the ring grows to. Both ends must be set before
    // HideSyllab below, which puts the tween back at its start.
    tweenScaleRing->SetTo(LocalScale());
    tweenScaleRing->SetFrom(LocalScale() * hiddenScaleFactor);
    if (hidden) {
        HideSyllab();
    } else {
        ShowSyllab();
    }
    SetSyllabOrder();
    HideSyllabOrder();

    mainLabel->SetText(text::ToUpper(ring.syllab));
    AsteriskObject->SetText(std::string(text::Length(ring.syllab), '?'));
    // SetRing can run again on the same ring; without tapBound a second listener would make one
    // tap count twice.
    if (LevelsLoader::CurrentRoundPattern.IsClue() && !tapBound) {
        mainTrigger->OnPress().Add(this, [this] { RingTouched(); });
        tapBound = true;
    }
    // Comes last because the fit depends on the texts just set.
    FitLabels();
}

void GamePlayRingManager::FitLabels() {
    const Vec2 box = text::Length(Ring.syllab) == 1 ? ONE_CHARACTER_LABEL : LONGER_LABEL;
    // However small the ring, the text keeps a readable size on screen; a long syllable on a
    // small ring then reaches over the rim rather than shrinking away.
    const float screenScale = std::max(LossyScale().y, 1e-3f);
    // Kept so that LateUpdate can tell how far the scale has moved since this fit.
    fittedScale = screenScale;
    // Turns the floor on screen into the label's own units: a floor of 20 at scale 0.5 needs a
    // font size of 40 here. The 1e-3 limit above keeps this division finite for a ring scaled to
    // nothing.
    const float smallest = minScreenFontSize / screenScale;
    for (Label* label : {mainLabel, AsteriskObject}) {
        label->SetSize(box.x, box.y);
        label->SetFontSize(std::max(fontSize, smallest));
        label->SetMinFontSize(smallest);
        // Over the rim the text would stand on the sky: a plate of the ring's white keeps it
        // readable.
        if (auto* plate = label->FindAs<Sprite>("Plate")) {
            const Vec2 printed = label->PrintedSize();
            // The text may take 70% of the sprite's width before the plate appears: 294.7 on a
            // sprite 421 wide. Without a sprite the limit is 0, so any printed text gets its
            // plate.
            const float face = RingSpriteObject != nullptr ? RingSpriteObject->Width() * 0.7f : 0;
            const float pad = printed.y * 0.3f;
            plate->SetSize(printed.x + 2 * pad, printed.y + pad);
            plate->SetActive(printed.x > face);
        }
    }
}

float GamePlayRingManager::PlacementRadius() const {
    return MainCollider->Radius() * LocalScale().x;
}

// Gives the free distance to the nearest neighbour, negative on overlap and infinite when there is
// none to compare with. Stopping at the first overlap makes only the sign reliable; the full pass
// is needed for the worst overlap.
float GamePlayRingManager::Clearance(bool stopAtFirstOverlap) const {
    float clearance = std::numeric_limits<float>::infinity();
    if (roundRings == nullptr) {
        return clearance;
    }
    for (const GamePlayRingManager* other : *roundRings) {
        if (other == this || other == parentRing || other == nullptr) {
            continue;
        }
        // One unscaled radius serves for both rings. With radius 100 and scales 1 and 0.5, the
        // centres must be 154 apart; at 150 the clearance is -4.
        const float needed =
            other->MainCollider->Radius() * (other->LocalScale().x + LocalScale().x) +
            OVERLAP_MARGIN;
        clearance =
            std::min(clearance, Vec2::Distance(LocalPosition(), other->LocalPosition()) - needed);
        if (stopAtFirstOverlap && clearance < 0) {
            break;
        }
    }
    return clearance;
}

void GamePlayRingManager::SetStartPosition() {
    Random& random = Services::Get().Rng();
    Vec2 bestPosition;
    int bestDirection = direction;
    float bestClearance = -std::numeric_limits<float>::infinity();
    for (int placement = 1;; ++placement) {
        // Counts tries over repeated calls, not just this one, so a ring placed again may go
        // straight to the free angles.
        ++numberOfSet;
        // A root ring stays where it already is and only draws its direction; its distance is
        // taken from the local origin, the point Turn moves it around.
        if (parentRing == nullptr) {
            direction = DrawDirection(random);
            relativeDistance = LocalPosition();
            return;
        }
        const Vec2 p = parentRing->LocalPosition();
        // The start point before rotation, at the exact distance the ring will keep from its
        // parent: scaled radii of 80 and 50 put the centres 132 apart.
        const Vec2 below{p.x,
                         p.y - parentRing->PlacementRadius() - PlacementRadius() - PLACEMENT_GAP};
        float theta = 0;
        // Early tries aim away from the area's near edges; later ones take the full circle, since
        // the steered range may hold no free spot.
        if (numberOfSet < STEERED_PLACEMENTS) {
            const auto [a, b] = SteeredAngleRange(p, parentWidget->Width(), parentWidget->Height());
            theta = DrawBetween(random, std::min(a, b), std::max(a, b));
        } else {
            theta = DrawBetween(random, 0, 360);
        }
        // Clearance measures from the ring's current position, so each candidate must be applied
        // before it is tested.
        SetLocalPosition(p + (below - p).Rotated(theta));
        SetLocalRotation(0);
        direction = DrawDirection(random);

        const float clearance = Clearance(true);
        // Zero is enough, as the margin is already part of the needed distance.
        if (clearance >= 0) {
            break;
        }
        // Every try is remembered by how far it overlaps its worst neighbour, so a ring that
        // finds no free spot settles where it overlaps least.
        const float full = Clearance(false);
        if (full > bestClearance) {
            bestClearance = full;
            bestPosition = LocalPosition();
            bestDirection = direction;
        }
        if (placement >= MAX_PLACEMENTS) {
            SetLocalPosition(bestPosition);
            direction = bestDirection;
            Log::Warning("Ring " + Name() + " found no free place after " +
                         std::to_string(placement) + " tries; it overlaps by " +
                         std::to_string(-bestClearance));
            break;
        }
    }
    // Turn rotates this offset, so it must be taken from the final position, after any fallback to
    // the best try.
    relativeDistance = LocalPosition() - parentRing->LocalPosition();
}

// Fades the ring in and makes it tappable, but leaves its scale alone; ShowAnimation grows a ring
// that HideSyllab had shrunk.
void GamePlayRingManager::ShowSyllab() {
    tweenAlpha->PlayForward();
    tweenAlphaRing->PlayForward();
    mainTrigger->SetTouchZoneEnabled(true);
    Hidden = false;
}

void GamePlayRingManager::HideSyllab() {
    tweenAlpha->ResetToBeginning();
    tweenAlphaRing->ResetToBeginning();
    tweenScaleRing->ResetToBeginning();
    mainTrigger->SetTouchZoneEnabled(false);
    Hidden = true;
}

void GamePlayRingManager::ShowAnimation() {
    tweenScaleRing->PlayForward();
}

void GamePlayRingManager::SelectRing() {
    // A fade-in still running would write over the selection look.
    tweenAlphaRing->SetEnabled(false);
    mainWidget->SetAlpha(SELECTED_ALPHA);
    RingState = State::Selected;
    FXManager::LaunchFXStatic(SELECT_EFFECT, *this, FXManager::Side::CENTER, true,
                              FXManager::RenderQueueMode::InFront, this);
}

void GamePlayRingManager::UnSelectRing() {
    // As in SelectRing, the fade is stopped first so that it can't overwrite the alpha set here.
    tweenAlphaRing->SetEnabled(false);
    mainWidget->SetAlpha(1);
    RingState = State::NotSelected;
}

void GamePlayRingManager::SetSyllabOrder() {
    const Question* question = LevelsLoader::CurrentQuestion();
    if (question == nullptr) {
        return;
    }
    // Positions are shown from 1. The loop runs to the end, so a syllable found twice shows its
    // last position; without a current question the label keeps its text.
    for (std::size_t i = 0; i < question->roundRings.size(); ++i) {
        if (question->roundRings[i].syllab == Ring.syllab) {
            BonusSyllabLabel->SetText(std::to_string(i + 1));
        }
    }
}

void GamePlayRingManager::DisplaySyllabOrder() {
    IsABonusSyllabEnabled = true;
    BonusSyllabObject->SetActive(true);
}

void GamePlayRingManager::HideSyllabOrder() {
    IsABonusSyllabEnabled = false;
    BonusSyllabObject->SetActive(false);
}

bool GamePlayRingManager::TutorialTapStep() const {
    const TutorialGuide& guide = TutorialGuide::Current();
    if (!guide.IsRunning() || PlayerManager::HasEndedTuto()) {
        return false;
    }
    // The quizzes fill the guide's first steps, so their count is the index of the first clue
    // step: three quizzes make it 3.
    const auto firstClueStep = static_cast<int>(LevelsLoader::CurrentSequence.quizzList.size());
    return guide.CurrentStepIndex() == firstClueStep;
}

void GamePlayRingManager::RingTouched() {
    if (!TutorialTapStep()) {
        // Listeners hear every tap, even on a selected ring, and run before RingState is read, so
        // a change they make to it decides whether the selection follows.
        OnRingTouched.Invoke(Ring, RingVariant);
        if (RingState != State::Selected) {
            SelectRing();
            // The second clue round's hand follows the rings selected.
            TutorialGuide::Current().GoToNextRing();
            TutorialGuide::Current().EnableButtonsIfNot();
        }
        return;
    }
    // During the tutorial's tap step the guide can refuse a tap, which then reaches no listener
    // and selects nothing.
    if (!TutorialGuide::Current().RingTapCounts(*this)) {
        return;
    }
    OnRingTouched.Invoke(Ring, RingVariant);
    if (RingState != State::Selected) {
        SelectRing();
        TutorialGuide::Current().GoToNextRing();
        TutorialGuide::Current().EnableButtonsIfNot();
    }
}

void GamePlayRingManager::Turn(float timeScale) {
    // Speed is an angle per call, that is per frame, at time scale 1; a time scale of 0 holds the
    // ring still.
    const float angle = static_cast<float>(direction) * speed * timeScale;
    if (parentRing != nullptr) {
        const Vec2 p = parentRing->LocalPosition();
        // The offset is turned around the parent's present position, so the ring follows a moving
        // parent while it circles. A root circles the local origin instead.
        SetLocalPosition(p + relativeDistance.Rotated(angle));
        relativeDistance = LocalPosition() - p;
    } else {
        SetLocalPosition(LocalPosition().Rotated(angle));
    }
    // Keeps the syllable upright whatever the ring's place on its circle.
    SetLocalRotation(0);
}

void GamePlayRingManager::LateUpdate(const FrameTime&) {
    Turn(static_cast<float>(GetScene()->Clock().TimeScale()));
    // The ring area shrinks while the keyboard is open: the syllables keep their floor size.
    if (std::abs(LossyScale().y - fittedScale) > SCALE_REFIT_SHARE * fittedScale) {
        FitLabels();
    }
}

void GamePlayRingManager::Reverse() {
    // Contacts can come in quick succession; without this pause a second one would at once undo
    // the first reversal.
    if (JustChangedDirection) {
        return;
    }
    direction = -direction;
    JustChangedDirection = true;
    // The ring is passed as an argument, not captured: the coroutine keeps its own copy of a
    // parameter, while a capture would die with the temporary lambda at the first wait.
    StartRoutine([](GamePlayRingManager* ring) -> Routine {
        co_await wait(REVERSAL_COOLDOWN);
        ring->JustChangedDirection = false;
    }(this));
}

void GamePlayRingManager::ReverseRingsAfter(int order) {
    if (roundRings == nullptr) {
        return;
    }
    // A copy: a reversal never changes the list, but a listener of the routine start might.
    const std::vector<GamePlayRingManager*> rings = *roundRings;
    for (GamePlayRingManager* ring : rings) {
        // Strictly greater: a call with order 2 reverses rings 3 and 4 and leaves 2 on its way.
        if (ring->Ring.displayOrder > order) {
            ring->Reverse();
        }
    }
}

void GamePlayRingManager::OnContact(Collider& other) {
    if (auto* ring = dynamic_cast<GamePlayRingManager*>(&other.Owner())) {
        // When both rings report the same contact, only the one of lower order acts, so the pair
        // leads to one reversal. Rings of equal order do nothing.
        if (Ring.displayOrder < ring->Ring.displayOrder) {
            ReverseRingsAfter(Ring.displayOrder);
        }
    } else if (other.Tag() == RING_BOUNDS_TAG) {
        ReverseRingsAfter(Ring.displayOrder);
    }
}

void GamePlayRingManager::BindContacts() {
    MainCollider->SetContactEvents(true);
    // Removing the old listener first lets this be called again without doubling the reaction to a
    // contact.
    MainCollider->OnBeginContact().Remove(this);
    MainCollider->OnBeginContact().Add(this, [this](Collider& other) { OnContact(other); });
}

void GamePlayRingManager::OnDestroy() {
    // The other rings walk this shared list in Clearance and ReverseRingsAfter, so a destroyed
    // ring must not leave its pointer there.
    if (roundRings != nullptr) {
        std::erase(*roundRings, this);
    }
}

} // namespace tavik

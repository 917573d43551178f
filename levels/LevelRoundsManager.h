#pragma once

#include "content/RoundType.h"
#include "content/Sequence.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tavik {

class AlphaTween;
class Button;
class Label;
class ParticleEmitter;
class RoundRing;
class ScaleTween;
class Sequencer;
class Sprite;
class Widget;

// Lays out the level screen: the quiz strip and the clue strip, each a zig-zag of two lines of
// round entries that slide in when the screen opens, and the secret-word button.
class LevelRoundsManager : public Component {
public:
    static constexpr int MIN_ENTRIES = 3;
    static constexpr int MAX_ENTRIES = 10;
    static constexpr float refHeight = 1920;

    explicit LevelRoundsManager(Node& owner);

    int numberOfQuiz = 0;
    int numberOfHint = 0;
    // Width between two entries of a line; height unit of the zig-zag.
    Vec2 realRingSize{200, 190};
    // Entries slide in from this far to the right.
    float offsetStartRing = 1200;
    AnimationCurve animationCurve = AnimationCurve::EaseOut();
    double animationTime = 0.35;
    Widget* quizzsContainer = nullptr;
    Widget* cluesContainer = nullptr;
    std::function<RoundRing&(Widget& strip, const std::string& name, RoundType type)> entryTemplate;
    std::vector<RoundRing*> quizzRings;
    std::vector<RoundRing*> clueRings;
    // Slide delays by creation position, for an even and for an odd number of entries.
    std::vector<float> pairDelays;
    std::vector<float> impairDelays;
    Sequencer* sequencer = nullptr;
    std::array<ScaleTween*, 2> backgroundTweens{};
    std::array<AlphaTween*, 3> arrows{};
    Button* SecretButton = nullptr;
    Label* SecretButtonLabel = nullptr;
    // Shown on the secret-word button while too few clues are won to propose the word.
    Sprite* SecretButtonLock = nullptr;
    ParticleEmitter* myParticleSystem = nullptr;
    Sprite* BottomArrowSprite = nullptr;

    // Builds both strips for that level and colours the screen after the map.
    void Init(const Sequence& sequence);
    void UpdateRoundsState();
    // Back on the screen without a rebuild: pulses start over.
    void ResetTweenScale();
    void SetSecretButtonState();
    // The secret-word button: the secret-word proposal on the clue end screen.
    void DisplaySecretWordUI();

    void CreateQuizzRingsSequence(Widget& container, int count);
    void CreateClueRingsSequence(Widget& container, int count);

    // Where the entry made at creation position i of n sits in its strip, before scaling.
    static Vec2 EntryPosition(int i, int n, Vec2 ringSize, bool quizzStrip);
    // The round index of the entry made at creation position i of n: the upper line holds the
    // first rounds, left to right, the lower line the rest.
    static int RoundIndexAt(int i, int n);
    // The entries' scale for a screen of that height.
    static float EntryScale(float viewHeight);

private:
    void CreateRings(Widget& container, int count, RoundType type,
                     std::vector<RoundRing*>& entries);
    void ClearStrips();
    float ViewHeight() const;
};

} // namespace tavik

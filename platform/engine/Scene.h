#pragma once

#include "platform/GameClock.h"
#include "platform/engine/ContactSystem.h"
#include "platform/engine/DrawCommand.h"
#include "platform/engine/Event.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Key.h"
#include "platform/engine/Node.h"
#include "platform/engine/NullAudioOutput.h"
#include "platform/engine/RetainedDrawList.h"
#include "platform/engine/TouchInput.h"
#include "platform/engine/Vec2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavik {

class Button;
class Widget;
class SpriteAtlas;
class TextMeasurer;

// The frame loop and the tree it drives. One Advance is one frame:
//   1. the clock moves (game time by dt × time scale, real time by dt);
//   2. queued input is handled: taps hit-test the touch zones, keys reach the key listeners;
//   3. Start (once) then Update of every active node, parents before children;
//   4. components (tweens) step, then routines whose wait is over resume (so a routine that
//      waited a tween's duration finds the tween at its end);
//   5. LateUpdate of every active node ("after all updates");
//   6. contacts between colliders are found and reported; anchored widgets follow their targets;
//   7. tree changes asked for during the frame (Destroy, SetParent) are applied.
// The caller then draws BuildDrawList(). Nodes created during a frame join the walk on the next
// (they are laid out at once, so they are drawn in place).
//
// World space: the root's origin is the middle of the screen, y up, in UI units; the screen is
// ScreenSize() units wide and high (1080 × 1920 by default). Screen space: origin top-left, y down.
class Scene {
public:
    explicit Scene(GameClock& clock, Vec2 screenSize = {1080, 1920});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The invisible top of the tree; screens and other top objects go under it.
    Node& Root() { return *root; }
    const Node& Root() const { return *root; }
    // A node by path from the root ("MainMenu/ButtonPanel/Play"), or nullptr.
    Node* Find(std::string_view path) const { return root->Find(path); }

    GameClock& Clock() { return clock; }
    const GameClock& Clock() const { return clock; }
    // The current frame's times; frame 0 before the first Advance.
    const FrameTime& Time() const { return time; }
    std::uint64_t FrameCount() const { return time.frame; }
    // The game (or real) time components have been stepped to: this frame's once they have
    // stepped in it, the last frame's before.
    double SteppedTime(bool realTime) const { return realTime ? steppedRealNow : steppedNow; }

    // One frame of realSeconds (see the class comment).
    void Advance(double realSeconds);

    Vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2 size);
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

    // --- Input, queued and handled at the start of the next frame (positions in screen space) --

    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    // The pointer left (a finger lifted, the mouse out of the window): nothing is hovered.
    void PointerLeave();
    // The mouse wheel over a point: scrolls the scroll view there by `amount` units.
    void PointerWheel(Vec2 screen, float amount);
    // A finger's tap: down, up and leave at the same place.
    void Tap(Vec2 screen);
    // Typed text (UTF-8) and special keys, forwarded to the listeners below.
    void TextInput(std::string utf8);
    void KeyDown(Key key);
    Event<const std::string&>& OnTextInput() { return textInputEvent; }
    Event<Key>& OnKeyDown() { return keyDownEvent; }

    // The topmost button whose touch zone holds the screen point, or nullptr.
    Button* ButtonAt(Vec2 screen) const;
    TouchInput& Touch() { return touch; }

    // --- App notifications, raised by the backend ---------------------------------------------

    Event<bool>& OnApplicationPause() { return pauseEvent; }
    Event<>& OnApplicationQuit() { return quitEvent; }
    void NotifyPause(bool paused) { pauseEvent.Invoke(paused); }
    void NotifyQuit() { quitEvent.Invoke(); }

    // --- What widgets measure and draw with ---------------------------------------------------

    // Text measuring for labels; a fixed-advance measurer until the backend sets its own.
    void SetTextMeasurer(const TextMeasurer* measurer);
    const TextMeasurer& Measurer() const;
    // Sprite sizes and borders; none until set (sprites then have no natural size).
    void SetSpriteAtlas(const SpriteAtlas* atlas);
    const SpriteAtlas* Atlas() const { return atlas; }

    // Where sounds go: the backend's output, silent until it sets one. The output must outlive
    // the scene or be replaced first.
    void SetAudioOutput(AudioOutput* output) { audio = output; }
    AudioOutput& Audio() { return audio != nullptr ? *audio : silence; }

    // Every visible widget's drawing, in drawing order (see DrawCommand.h), as a copy.
    DrawList BuildDrawList() const;
    // The same list, kept between frames and brought up to date with what changed.
    const DrawList& CurrentDrawList() const { return drawList.List(); }
    // Changes whenever the list does; the list is the same while it stays.
    std::uint64_t DrawListVersion() const {
        drawList.Refresh();
        return drawList.Version();
    }
    // How many widgets have drawn again since the scene began (a frame with nothing changed
    // adds none).
    std::uint64_t RedrawnWidgetCount() const { return drawList.RedrawnWidgets(); }
    // The widgets in view, in drawing order (hit tests look at these only).
    const std::vector<const Widget*>& ShownWidgets() const { return drawList.ShownWidgets(); }

    ContactSystem& Contacts() { return contacts; }

    // --- Safe points --------------------------------------------------------------------------

    // Held while the engine walks the tree or runs game code; tree changes asked for meanwhile
    // wait until the outermost one ends (the end of the frame during Advance).
    class ScopedWalk {
    public:
        explicit ScopedWalk(Scene* scene);
        ~ScopedWalk();
        ScopedWalk(const ScopedWalk&) = delete;
        ScopedWalk& operator=(const ScopedWalk&) = delete;

    private:
        Scene* scene;
    };
    bool IsWalking() const { return walkDepth > 0; }

private:
    friend class Node;

    struct PendingChange {
        enum class Kind { Destroy, Reparent };
        Kind kind;
        Node* node;
        std::weak_ptr<const bool> nodeAlive;
        NodeRef<Node> newParent;
        bool keepWorldPosition = false;
    };

    void QueueDestroy(Node& node);
    void QueueReparent(Node& node, Node& newParent, bool keepWorldPosition);
    void ApplyPendingChanges();
    // The steps of the frame that visit nodes, and the live nodes each has work for.
    enum Step { UPDATE, STEP_COMPONENTS, RESUME_ROUTINES, LATE_UPDATE, LAYOUT, STEP_COUNT };

    // Every live node in tree order, parents first; kept until the tree changes.
    const std::vector<Node*>& LiveNodes();
    // Visits, in tree order, the live nodes that may have work in a step (the others would do
    // nothing); once work is added to a node during the step, every node after it.
    template <typename Visit>
    void RunStep(Step step, Visit visit);
    void RefreshSteps();
    // From Node: a node went live or stopped being so, or moved.
    void TreeChanged();
    // From Node: a node was found idle in a step, or was given work (a component, routines).
    void StepsChanged(bool workAdded);

    GameClock& clock;
    Vec2 screenSize;
    FrameTime time;
    double steppedNow = 0;
    double steppedRealNow = 0;
    int walkDepth = 0;
    std::vector<PendingChange> pending;
    std::vector<Node*> liveNodes;
    bool liveNodesStale = true;
    bool allStarted = false;
    // Indices into liveNodes, per step.
    std::array<std::vector<std::uint32_t>, STEP_COUNT> stepNodes;
    bool stepsStale = true;
    bool stepWorkAdded = false;
    std::vector<std::string> queuedText;
    std::vector<Key> queuedKeys;
    const TextMeasurer* measurer = nullptr;
    const SpriteAtlas* atlas = nullptr;
    AudioOutput* audio = nullptr;
    NullAudioOutput silence;
    Event<const std::string&> textInputEvent;
    Event<Key> keyDownEvent;
    Event<bool> pauseEvent;
    Event<> quitEvent;
    TouchInput touch;
    ContactSystem contacts;
    // Cached drawing; refreshed from const reads, as the tree it mirrors changes.
    mutable RetainedDrawList drawList{*this};
    // Last: the tree goes first, while the scene's parts it may call are still there.
    std::unique_ptr<Node> root;
};

} // namespace tavik

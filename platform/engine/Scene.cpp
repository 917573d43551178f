#include "platform/engine/Scene.h"

#include "platform/engine/FixedTextMeasurer.h"
#include "platform/engine/Label.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Widget.h"

#include <utility>

namespace tavik {

namespace {
const FixedTextMeasurer DEFAULT_MEASURER;
} // namespace

Scene::ScopedWalk::ScopedWalk(Scene* scene) : scene(scene) {
    if (scene != nullptr) {
        ++scene->walkDepth;
    }
}

Scene::ScopedWalk::~ScopedWalk() {
    if (scene != nullptr && --scene->walkDepth == 0) {
        scene->ApplyPendingChanges();
    }
}

Scene::Scene(GameClock& clock, Vec2 screenSize)
    : clock(clock), screenSize(screenSize), root(std::make_unique<Node>("Root")) {
    root->sceneRoot = true;
    root->SetSceneRecursive(this);
    root->RefreshLive();
}

Scene::~Scene() {
    // Every node gets its OnDisable and OnDestroy (listeners unsubscribe there) before the tree
    // is freed.
    ++walkDepth;
    for (Node* top : root->Children()) {
        top->destroyRequested = true;
        top->RefreshLive();
        top->CallOnDestroyRecursive();
    }
    pending.clear();
    root.reset();
}

void Scene::Advance(double realSeconds) {
    ScopedWalk walk(this);
    clock.Advance(realSeconds);
    time.deltaTime = clock.DeltaTime();
    time.realDeltaTime = clock.RealDeltaTime();
    time.now = clock.Now();
    time.realNow = clock.RealNow();
    ++time.frame;

    touch.Process(*this);
    {
        // Taken as a copy: listeners may queue more input, handled next frame.
        const auto texts = std::exchange(queuedText, {});
        const auto keys = std::exchange(queuedKeys, {});
        for (const auto& text : texts) {
            textInputEvent.Invoke(text);
        }
        for (const Key key : keys) {
            keyDownEvent.Invoke(key);
        }
    }

    const auto isLive = [](const Node* node) { return node->live && !node->destroyRequested; };
    // Kept while the tree stays the same; nodes added during the frame are not in it, and nodes
    // destroyed during it are freed only at its end.
    const std::vector<Node*>& nodes = LiveNodes();
    if (!allStarted) {
        bool all = true;
        for (Node* node : nodes) {
            if (isLive(node) && !node->started) {
                node->started = true;
                node->Start();
            }
            all = all && node->started;
        }
        // Nodes a Start added are not in this list: they wait for the next frame's.
        allStarted = all && !liveNodesStale;
    }
    // A node that missed its Start (switched off and on again by another's Start) waits for
    // the next frame, so Update never comes before Start.
    RunStep(UPDATE, [&](Node* node) {
        if (isLive(node) && node->started) {
            node->Update(time);
        }
    });
    // Tweens before routines: a routine that waited a tween's duration finds it at its end.
    steppedNow = time.now;
    steppedRealNow = time.realNow;
    RunStep(STEP_COMPONENTS, [&](Node* node) {
        // Indexed: a component may add components to its own node while stepping.
        for (std::size_t i = 0; i < node->components.size() && isLive(node); ++i) {
            if (Component& component = *node->components[i]; component.stepping) {
                component.Step(time);
            }
        }
    });
    RunStep(RESUME_ROUTINES, [&](Node* node) {
        if (isLive(node) && node->routines) {
            node->routines->Step();
        }
    });
    RunStep(LATE_UPDATE, [&](Node* node) {
        if (isLive(node) && node->started) {
            node->LateUpdate(time);
        }
    });
    contacts.Step();
    // Fresh list: nodes built during this frame are laid out before they are first drawn.
    LiveNodes();
    RunStep(LAYOUT, [&](Node* node) {
        if (isLive(node) && node->followsAnchors) {
            static_cast<Widget*>(node)->FollowAnchors();
        }
        if (isLive(node) && node->layoutRequested) {
            node->OnLayout();
        }
    });
}

template <typename Visit>
void Scene::RunStep(Step step, Visit visit) {
    RefreshSteps();
    stepWorkAdded = false;
    const std::vector<std::uint32_t>& chosen = stepNodes[step];
    for (const std::uint32_t index : chosen) {
        visit(liveNodes[index]);
        if (stepWorkAdded) {
            for (std::size_t rest = index + 1; rest < liveNodes.size(); ++rest) {
                visit(liveNodes[rest]);
            }
            return;
        }
    }
}

void Scene::RefreshSteps() {
    if (!stepsStale) {
        return;
    }
    stepsStale = false;
    for (auto& chosen : stepNodes) {
        chosen.clear();
    }
    for (std::uint32_t i = 0; i < liveNodes.size(); ++i) {
        const Node& node = *liveNodes[i];
        if ((node.idleSteps & Node::UPDATE_IDLE) == 0) {
            stepNodes[UPDATE].push_back(i);
        }
        if (node.steppingComponents != 0) {
            stepNodes[STEP_COMPONENTS].push_back(i);
        }
        if (node.routines) {
            stepNodes[RESUME_ROUTINES].push_back(i);
        }
        if ((node.idleSteps & Node::LATE_UPDATE_IDLE) == 0) {
            stepNodes[LATE_UPDATE].push_back(i);
        }
        if (node.layoutRequested || node.followsAnchors) {
            stepNodes[LAYOUT].push_back(i);
        }
    }
}

void Scene::StepsChanged(bool workAdded) {
    stepsStale = true;
    stepWorkAdded = stepWorkAdded || workAdded;
}

const std::vector<Node*>& Scene::LiveNodes() {
    if (!liveNodesStale) {
        return liveNodes;
    }
    liveNodesStale = false;
    stepsStale = true;
    liveNodes.clear();
    std::vector<Node*> stack{root.get()};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (!node->live || node->destroyRequested) {
            continue;
        }
        liveNodes.push_back(node);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) {
            stack.push_back(it->get());
        }
    }
    return liveNodes;
}

void Scene::TreeChanged() {
    liveNodesStale = true;
    allStarted = false;
    drawList.NoteChange(DrawChange::Order);
}

void Scene::QueueDestroy(Node& node) {
    pending.push_back({PendingChange::Kind::Destroy, &node, node.lifeToken, {}, false});
}

void Scene::QueueReparent(Node& node, Node& newParent, bool keepWorldPosition) {
    pending.push_back(
        {PendingChange::Kind::Reparent, &node, node.lifeToken, &newParent, keepWorldPosition});
}

void Scene::ApplyPendingChanges() {
    ++walkDepth;
    // Applying a change runs OnDisable/OnDestroy, which may ask for more: loop until none.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const PendingChange change = pending[i];
        if (change.nodeAlive.expired()) {
            continue; // freed with an ancestor
        }
        if (change.kind == PendingChange::Kind::Destroy) {
            change.node->ApplyDestroy();
        } else if (Node* newParent = change.newParent.Get()) {
            change.node->ApplySetParent(*newParent, change.keepWorldPosition);
        }
    }
    pending.clear();
    --walkDepth;
}

Vec2 Scene::ScreenToWorld(Vec2 screen) const {
    return {screen.x - screenSize.x / 2, screenSize.y / 2 - screen.y};
}

Vec2 Scene::WorldToScreen(Vec2 world) const {
    return {world.x + screenSize.x / 2, screenSize.y / 2 - world.y};
}

void Scene::PointerDown(Vec2 screen) {
    touch.Queue(TouchInput::Kind::Down, screen);
}

void Scene::PointerMove(Vec2 screen) {
    touch.Queue(TouchInput::Kind::Move, screen);
}

void Scene::PointerUp(Vec2 screen) {
    touch.Queue(TouchInput::Kind::Up, screen);
}

void Scene::PointerLeave() {
    touch.Queue(TouchInput::Kind::Leave, {});
}

void Scene::Tap(Vec2 screen) {
    PointerDown(screen);
    PointerUp(screen);
    PointerLeave();
}

void Scene::TextInput(std::string utf8) {
    queuedText.push_back(std::move(utf8));
}

void Scene::KeyDown(Key key) {
    queuedKeys.push_back(key);
}

void Scene::PointerWheel(Vec2 screen, float amount) {
    touch.Queue(TouchInput::Kind::Wheel, screen, amount);
}

Button* Scene::ButtonAt(Vec2 screen) const {
    return TouchInput::HitTest(*this, screen).button;
}

void Scene::SetTextMeasurer(const TextMeasurer* newMeasurer) {
    measurer = newMeasurer;
    // Labels whose size follows their text take the new one at once.
    for (Label* label : root->FindAllInChildren<Label>()) {
        label->FollowMeasurer();
    }
    root->InvalidateDrawing(DrawChange::Placement);
}

const TextMeasurer& Scene::Measurer() const {
    return measurer != nullptr ? *measurer : DEFAULT_MEASURER;
}

void Scene::SetSpriteAtlas(const SpriteAtlas* newAtlas) {
    atlas = newAtlas;
    root->InvalidateDrawing(DrawChange::Placement);
}

DrawList Scene::BuildDrawList() const {
    return drawList.List();
}

void Scene::SetScreenSize(Vec2 size) {
    if (size != screenSize) {
        screenSize = size;
        root->InvalidateDrawing(DrawChange::Placement);
    }
}

} // namespace tavik

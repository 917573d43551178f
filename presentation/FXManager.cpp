/*
 * Turns an effect name into live emitters and sees to their removal. The static calls work out an
 * offset and pass on to the registered manager, which finds the template, builds a main emitter
 * with its children under the anchor and sets their drawing order. Removal is either immediate or
 * left to a routine that waits for the play to end. References in FXs track the live effects
 * without keeping them alive, so each use has to allow for an empty one.
 */
#include "presentation/FXManager.h"

#include "platform/Log.h"
#include "platform/engine/Panel.h"
#include "presentation/EffectLibrary.h"

#include <algorithm>

namespace tavik {

namespace {

void SetOrder(ParticleEmitter& system, FXManager::RenderQueueMode mode, const Widget* reference) {
    // An emitter that already has the modifier keeps it, so it carries one at most; the defaults
    // apply only to a new one.
    auto* order = system.GetComponent<RenderQueueModifier>();
    if (order == nullptr) {
        order = &system.AddComponent<RenderQueueModifier>();
        order->mode = FXManager::RenderQueueMode::InFront;
        order->addQueue = 0;
    }
    order->Follow(reference, mode);
}

void StopLooping(Node& node) {
    if (auto* system = dynamic_cast<ParticleEmitter*>(&node)) {
        system->SetLooping(false);
    }
    // Goes through the whole subtree, because child systems loop on their own: the timer flame
    // would otherwise stop while its sparks went on.
    for (Node* child : node.Children()) {
        StopLooping(*child);
    }
}

} // namespace

FXManager::FXManager(std::string name) : Widget(std::move(name)), fxDatas(EffectLibrary::All()) {
    // A second manager leaves the first one registered, and the destructor clears the pointer only
    // for the registered one.
    if (instance == nullptr) {
        instance = this;
    }
}

FXManager::~FXManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

Vec2 FXManager::WidgetOffset(Side side, Vec2 size) {
    return PanelOffset(side, {0, 0}, size);
}

Vec2 FXManager::PanelOffset(Side side, Vec2 clipCenter, Vec2 clipSize) {
    // Offsets are half sizes with y upwards. A region of 200 by 100 centred on (10, 0) gives (110,
    // 50) for TOP_RIGHT.
    const float w = clipSize.x / 2;
    const float h = clipSize.y / 2;
    switch (side) {
    case Side::TOP:
        return clipCenter + Vec2{0, h};
    case Side::TOP_RIGHT:
        return clipCenter + Vec2{w, h};
    case Side::RIGHT:
        return clipCenter + Vec2{w, 0};
    case Side::BOTTOM_RIGHT:
        return clipCenter + Vec2{w, -h};
    case Side::BOTTOM:
        return clipCenter + Vec2{0, -h};
    case Side::BOTTOM_LEFT:
        return clipCenter + Vec2{-w, -h};
    case Side::LEFT:
        return clipCenter + Vec2{-w, 0};
    case Side::TOP_LEFT:
        return clipCenter + Vec2{-w, h};
    case Side::CENTER:
        return clipCenter;
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return {0, 0};
}

double FXManager::ComputeDuration(const EmitterDesc& system) {
    return system.PlayOutDuration();
}

NodeRef<ParticleEmitter> FXManager::LaunchFXStatic(const std::string& name, Widget& widgetPosition,
                                                   Side side, bool isOneShot, RenderQueueMode rqM,
                                                   const Widget* widgetRQ) {
    if (instance == nullptr) {
        return {};
    }
    return instance->LaunchFX(name, widgetPosition, WidgetOffset(side, widgetPosition.Size()),
                              isOneShot, rqM, widgetRQ);
}

NodeRef<ParticleEmitter> FXManager::LaunchFXStatic(const std::string& name, Panel& panelPosition,
                                                   Side side, bool isOneShot, RenderQueueMode rqM,
                                                   const Widget* widgetRQ) {
    if (instance == nullptr) {
        return {};
    }
    const Vec2 offset = PanelOffset(side, panelPosition.ClipCenter(), panelPosition.ClipSize());
    return instance->LaunchFX(name, panelPosition, offset, isOneShot, rqM, widgetRQ);
}

void FXManager::StopFXStatic(const NodeRef<ParticleEmitter>& fxToStop, bool instantly) {
    if (instance != nullptr) {
        instance->StopFX(fxToStop, instantly);
    }
}

NodeRef<ParticleEmitter> FXManager::LaunchFX(const std::string& name, Widget& anchor, Vec2 offset,
                                             bool isOneShot, RenderQueueMode rqM,
                                             const Widget* widgetRQ) {
    const auto data = std::find_if(fxDatas.begin(), fxDatas.end(),
                                   [&](const FXData& entry) { return entry.name == name; });
    if (data == fxDatas.end()) {
        Log::Error("[FXManager] FX not found : " + name);
        return {};
    }
    Log::Info("[FXManager] Launch : " + name);
    const FXTemplate& look = data->fxGameobject;
    auto& effect = anchor.AddChild<ParticleEmitter>(name, look.system);
    effect.SetLocalPosition(offset);
    effect.SetLocalRotation(look.rotation);
    const Widget* reference = widgetRQ != nullptr ? widgetRQ : this;
    SetOrder(effect, rqM, reference);
    for (const FXChildSystem& child : look.children) {
        auto& system = effect.AddChild<ParticleEmitter>(child.name, child.system);
        system.SetLocalPosition(child.offset);
        // Children get the same reference and mode as the main emitter, so the whole effect sits
        // on one side of the reference widget.
        SetOrder(system, rqM, reference);
    }
    if (isOneShot) {
        // The time comes from the main system only; a child that plays longer is cut off. A
        // looping effect launched as one-shot is removed on the same timer.
        StartRoutine(DestroyFX(ComputeDuration(effect.Desc()), &effect));
    }
    // Effects can also vanish with their anchor, which leaves empty references behind; each launch
    // sweeps them out.
    std::erase_if(FXs, [](const NodeRef<ParticleEmitter>& live) { return !live; });
    FXs.emplace_back(&effect);
    return &effect;
}

void FXManager::StopFX(const NodeRef<ParticleEmitter>& effect, bool instantly) {
    ParticleEmitter* live = effect.Get();
    if (live == nullptr) {
        return;
    }
    if (instantly) {
        // Forgotten first, while the reference still leads to the emitter and can be matched.
        Forget(live);
        live->Destroy();
        return;
    }
    StopLooping(*live);
    // Waits a full play, enough for the rest of the current cycle and the last particles born in
    // it: 1.0 + 0.9 = 1.9 s for the timer flame. The effect stays listed until then.
    StartRoutine(DestroyFX(ComputeDuration(live->Desc()), effect));
}

void FXManager::Forget(const ParticleEmitter* effect) {
    std::erase_if(FXs, [effect](const NodeRef<ParticleEmitter>& live) {
        return !live || live.Get() == effect;
    });
}

// The reference is taken by value because the routine outlives the call that started it. After the
// wait it may be empty, if the effect was stopped or destroyed meanwhile.
Routine FXManager::DestroyFX(double duration, NodeRef<ParticleEmitter> effect) {
    co_await wait(duration);
    if (ParticleEmitter* live = effect.Get()) {
        Forget(live);
        live->Destroy();
    }
}

} // namespace tavik

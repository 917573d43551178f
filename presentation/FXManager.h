#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Widget.h"
#include "presentation/FXData.h"
#include "presentation/RenderQueueModifier.h"

#include <string>
#include <vector>

namespace tavik {

class Panel;

// Launches particle effects by name as children of a user-interface element, at one of nine
// places on it, drawn just in front of or behind a reference widget (this manager's own widget
// when none is given). One-shot effects are destroyed once played out; looping ones when asked.
// Callers keep the returned reference to stop an effect; it empties once the effect is gone.
class FXManager : public Widget {
public:
    enum class Side {
        TOP = 0,
        TOP_RIGHT = 1,
        RIGHT = 2,
        BOTTOM_RIGHT = 3,
        BOTTOM = 4,
        BOTTOM_LEFT = 5,
        LEFT = 6,
        TOP_LEFT = 7,
        CENTER = 8,
    };
    using RenderQueueMode = RenderQueueModifier::RenderQueueMode;

    // The first manager created.
    static inline FXManager* instance = nullptr;

    // The effects it knows; the game's table unless set otherwise.
    std::vector<FXData> fxDatas;
    // The live effects.
    std::vector<NodeRef<ParticleEmitter>> FXs;

    explicit FXManager(std::string name = "FXManager");
    ~FXManager() override;

    // On a widget: offsets from its position by its half width and height.
    static NodeRef<ParticleEmitter> LaunchFXStatic(const std::string& name, Widget& widgetPosition,
                                                   Side side, bool isOneShot, RenderQueueMode rqM,
                                                   const Widget* widgetRQ);
    // On a panel: offsets from the centre of its clip region by its half size.
    static NodeRef<ParticleEmitter> LaunchFXStatic(const std::string& name, Panel& panelPosition,
                                                   Side side, bool isOneShot, RenderQueueMode rqM,
                                                   const Widget* widgetRQ);
    // Stops an effect: at once, or by letting its particles live out. Nothing when the effect is
    // gone or there is no manager.
    static void StopFXStatic(const NodeRef<ParticleEmitter>& fxToStop, bool instantly);

    // The effect `name` under `anchor` at local position `offset`; empty (with an error line)
    // when the name is unknown.
    NodeRef<ParticleEmitter> LaunchFX(const std::string& name, Widget& anchor, Vec2 offset,
                                      bool isOneShot, RenderQueueMode rqM, const Widget* widgetRQ);
    void StopFX(const NodeRef<ParticleEmitter>& effect, bool instantly);

    static Vec2 WidgetOffset(Side side, Vec2 size);
    static Vec2 PanelOffset(Side side, Vec2 clipCenter, Vec2 clipSize);
    // How long a play lasts: the cycle, plus the longest start delay, plus the longest lifetime.
    static double ComputeDuration(const EmitterDesc& system);

private:
    Routine DestroyFX(double duration, NodeRef<ParticleEmitter> effect);
    void Forget(const ParticleEmitter* effect);
};

} // namespace tavik

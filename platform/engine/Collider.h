#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <string>

namespace tavik {

class CircleCollider;
class BorderCollider;

// A shape on a node that the scene tests against the other colliders once per frame. Contact
// events are opt-in: a collider raises OnBeginContact (once, when it starts touching another)
// and OnEndContact (when they part) only with contact events on; the other collider is passed.
// A tag names what a collider is ("RingBounds").
class Collider : public Component {
public:
    explicit Collider(Node& owner);
    ~Collider() override;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool ContactEvents() const { return contactEvents; }
    void SetContactEvents(bool value) { contactEvents = value; }
    // A disabled collider touches nothing.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    Event<Collider&>& OnBeginContact() { return beginEvent; }
    Event<Collider&>& OnEndContact() { return endEvent; }

    // Unique for the life of the process (pairs are remembered by id, never by address).
    std::uint64_t Id() const { return id; }
    // True when it takes part in this frame's tests: enabled on a node active in the scene.
    bool IsLive() const;

    virtual bool Touches(const Collider& other) const = 0;
    virtual bool TouchesCircle(const CircleCollider& circle) const = 0;
    virtual bool TouchesBorder(const BorderCollider& border) const = 0;

protected:
    void OnOwnerActivation(bool active) override;

private:
    std::string tag;
    bool contactEvents = false;
    bool enabled = true;
    bool registered = false;
    std::uint64_t id;
    Event<Collider&> beginEvent;
    Event<Collider&> endEvent;
};

} // namespace tavik

#include "platform/engine/PositionTween.h"

#include "platform/engine/Node.h"

namespace tavik {

Vec2 PositionTween::Current() const {
    return Owner().LocalPosition();
}

void PositionTween::Write(const Vec2& value) {
    Owner().SetLocalPosition(value);
}

} // namespace tavik

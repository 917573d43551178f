#include "platform/engine/ScaleTween.h"

#include "platform/engine/Node.h"

namespace tavik {

Vec2 ScaleTween::Current() const {
    return Owner().LocalScale();
}

void ScaleTween::Write(const Vec2& value) {
    Owner().SetLocalScale(value);
}

} // namespace tavik

#include "platform/engine/RotationTween.h"

#include "platform/engine/Node.h"

namespace tavik {

float RotationTween::Current() const {
    return Owner().LocalRotation();
}

void RotationTween::Write(const float& value) {
    Owner().SetLocalRotation(value);
}

} // namespace tavik

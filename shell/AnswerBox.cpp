/*
 * Stores pointers to the box's parts; the template creates them as its children and components.
 */
#include "shell/AnswerBox.h"

namespace tavik {

void AnswerBox::SetParts(Label& text, Label& mask, ScaleTween& scale, PositionTween& position) {
    textLabel = &text;
    asterisk = &mask;
    scaleTween = &scale;
    positionTween = &position;
}

} // namespace tavik

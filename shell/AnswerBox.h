#pragma once

#include "platform/engine/Sprite.h"

#include <string>

namespace tavik {

class Label;
class PositionTween;
class ScaleTween;

// One cell of an answer row: a frame with its text ("Label", the first child) and its mask
// ("Asterisk"). Built by AnswerBoxTemplate; the row managers show, hide and move it.
class AnswerBox : public Sprite {
public:
    static constexpr const char* LABEL_NAME = "Label";
    static constexpr const char* ASTERISK_NAME = "Asterisk";

    explicit AnswerBox(std::string name = {}) : Sprite(std::move(name)) {}

    Label* TextLabel() const { return textLabel; }
    Label* Asterisk() const { return asterisk; }
    ScaleTween* ScaleTweener() const { return scaleTween; }
    PositionTween* PositionTweener() const { return positionTween; }

    // The parts, set once by the template.
    void SetParts(Label& text, Label& mask, ScaleTween& scale, PositionTween& position);

private:
    Label* textLabel = nullptr;
    Label* asterisk = nullptr;
    ScaleTween* scaleTween = nullptr;
    PositionTween* positionTween = nullptr;
};

} // namespace tavik

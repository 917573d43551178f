/*
 * Builds one answer box from the template's values: a framed sprite, two stacked labels of equal
 * size and two tweens, handed to the box at the end.
 */
#include "shell/AnswerBoxTemplate.h"

#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "shell/AnswerBox.h"

namespace tavik {

namespace {

Label& AddBoxLabel(AnswerBox& box, const char* name, float width, float height, float fontSize,
                   Color color) {
    auto& label = box.AddChild<Label>(name);
    label.SetSize(width, height);
    label.SetFontSize(fontSize);
    // Long text may shrink to two fifths of the size, 24 for the default 60.
    label.SetMinFontSize(fontSize * 0.4f);
    label.SetColor(color);
    label.SetOverflow(LabelOverflow::ShrinkContent);
    label.SetDepth(1);
    return label;
}

} // namespace

AnswerBox& AnswerBoxTemplate::Instantiate(Node& parent, std::string name) const {
    auto& box = parent.AddChild<AnswerBox>(std::move(name));
    box.SetSpriteName(sprite);
    box.SetType(sliced ? SpriteType::Sliced : SpriteType::Simple);
    box.SetSize(width, height);
    // The default width of 72 gives 5.76, so the labels measure 60.48 by 88.24.
    const float inset = width * 0.08f;
    Label& text = AddBoxLabel(box, AnswerBox::LABEL_NAME, width - 2 * inset, height - inset,
                              fontSize, textColor);
    Label& mask = AddBoxLabel(box, AnswerBox::ASTERISK_NAME, width - 2 * inset, height - inset,
                              fontSize, maskColor);
    // Only the text shows at first.
    mask.SetActive(false);
    // Both tweens start and end at the same value, so they move nothing until given other targets.
    auto& scale = box.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{1, 1}, shrinkDuration);
    auto& position = box.AddComponent<PositionTween>(Vec2{}, Vec2{}, shrinkDuration);
    box.SetParts(text, mask, scale, position);
    return box;
}

} // namespace tavik

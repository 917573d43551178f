#pragma once

#include "platform/engine/Color.h"

#include <string>

namespace tavik {

class AnswerBox;
class Node;

// What the boxes of an answer row are made from.
struct AnswerBoxTemplate {
    float width = 72;
    float height = 94;
    std::string sprite = "letter_box";
    // Sliced frames stretch to any width; plain ones are drawn at their own proportions.
    bool sliced = false;
    float fontSize = 60;
    Color textColor = Color::FromBytes(31, 64, 96);
    Color maskColor = Color::FromBytes(60, 136, 189);
    // Shrinking for the keyboard, and back.
    double shrinkDuration = 0.3;

    AnswerBox& Instantiate(Node& parent, std::string name) const;
};

} // namespace tavik

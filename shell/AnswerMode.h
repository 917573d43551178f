#pragma once

#include <vector>

namespace tavik {

class Button;
class Node;
class Widget;

// A pressable answer button and the widget that carries its text label.
struct AnswerButton {
    Button* button = nullptr;
    Widget* MainWidget = nullptr;
};

// A group of answer buttons shown or hidden together, in on-screen order.
struct AnswerMode {
    Node* RootObject = nullptr;
    std::vector<AnswerButton> Buttons;
};

} // namespace tavik

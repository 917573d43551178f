/*
 * Turns nodes into text for the driver's expectations and dumps. The kind of a node is found by
 * dynamic casts to the engine's widget types, and nothing here changes the tree.
 */
#include "platform/headless/NodeProbe.h"

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/Sprite.h"

#include <cstdio>

namespace tavik {

namespace {

const char* StateName(ButtonState state) {
    switch (state) {
    case ButtonState::Normal:
        return "normal";
    case ButtonState::Hover:
        return "hover";
    case ButtonState::Pressed:
        return "pressed";
    case ButtonState::Disabled:
        return "disabled";
    }
    return "?";
}

} // namespace

// Line breaks are escaped so that a label of several lines still takes one line of a dump.
std::string QuotedText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + '"';
}

// The node itself is tried before its children. A label with an empty text ends the search as
// well, since the optional then holds a value. Destroyed children are skipped with all that is
// below them.
std::optional<std::string> TextBelow(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return label->Text();
    }
    for (const Node* child : node.Children()) {
        if (!child->IsDestroyed()) {
            if (auto text = TextBelow(*child)) {
                return text;
            }
        }
    }
    return std::nullopt;
}

std::string DescribeNode(const Node& node) {
    std::string line = node.Name().empty() ? "(unnamed)" : node.Name();
    // The node's own switch is reported ahead of an inactive parent, so a node with both shows
    // "[inactive]" alone.
    if (!node.ActiveSelf()) {
        line += " [inactive]";
    } else if (!node.ActiveInHierarchy() && !node.IsSceneRoot()) {
        line += " [inactive parent]";
    }
    // The first cast that succeeds decides the kind; a plain node gets no suffix.
    if (const auto* button = dynamic_cast<const Button*>(&node)) {
        line += std::string(" button=") + StateName(button->State());
        if (!button->IsEnabled()) {
            line += " (disabled)";
        }
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        line += " label=" + QuotedText(label->Text());
    } else if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
        char value[32];
        // Three decimals keep dumps comparable: 0.5 prints as "progress=0.500".
        std::snprintf(value, sizeof value, " progress=%.3f", bar->Value());
        line += value;
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        line += " sprite=" + sprite->SpriteName();
    }
    return line;
}

} // namespace tavik

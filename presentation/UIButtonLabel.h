#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/NodeRef.h"

namespace tavik {

class AlphaTween;
class Button;
enum class ButtonState;

// Dims a button's text while the button is disabled: a 0.1 s fade between 0.2 and the text's
// own alpha, played back when the button is disabled and forward when it is normal again.
class UIButtonLabel : public Component {
public:
    static constexpr float DIMMED_ALPHA = 0.2f;
    static constexpr double FADE_SECONDS = 0.1;

    UIButtonLabel(Node& owner, Button& button);
    ~UIButtonLabel() override;

    // Made when the label first becomes active, unless the label has a fade already.
    AlphaTween* tweenAlpha = nullptr;

    void StateChanged(ButtonState state);

protected:
    void OnOwnerActivation(bool active) override;

private:
    NodeRef<Button> button;
};

} // namespace tavik

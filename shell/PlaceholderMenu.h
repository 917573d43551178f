#pragma once

#include "shell/Menu.h"

#include <functional>
#include <string>

namespace tavik {

class Button;

// A screen whose real content comes later: it is registered and switched to like the others,
// and says on screen what it will be. A full placeholder covers the screen; an overlay one is a
// banner that leaves the screen below in view.
class PlaceholderMenu : public Menu {
public:
    enum class Look { FullScreen, Banner };

    static constexpr const char* COMING_SOON = "Écran à venir";

    PlaceholderMenu(std::string name, std::string title, Look look = Look::FullScreen);

    const std::string& Title() const { return title; }
    // Shows a "RETOUR" button that runs this action.
    void SetBackAction(std::function<void()> action);
    Button* BackButton() const { return backButton; }

private:
    void BuildFullScreen();
    void BuildBanner();

    std::string title;
    Button* backButton = nullptr;
};

} // namespace tavik

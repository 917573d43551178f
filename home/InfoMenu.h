#pragma once

#include "shell/Menu.h"

#include <string>

namespace tavik {

class Button;
class Label;
class Sprite;

// The information screen, reached from the main menu: the sound switch, the feedback form and
// the credits page in the system's browser, a support mail made ready with what the support
// needs to know, and the way back. A link or address the build does not provide leaves its
// button disabled, with the reason under it.
class InfoMenu : public Menu {
public:
    static constexpr double SOUND_FADE_SECONDS = 0.3;
    static constexpr const char* FIRST_PLAY_KEY = "FirstPlay";
    static constexpr int FEEDBACK_OPENED = 2;

    Sprite* soundSprite = nullptr;
    Label* soundLabel = nullptr;
    std::string enableSoundSpriteName = "bruitage_on";
    std::string disableSoundSpriteName = "bruitage_off";
    std::string enableSoundLabel = "InfoMenu/SoundOn";
    std::string disableSoundLabel = "InfoMenu/SoundOff";
    // The build's settings; the login's feedback invitation opens the same form.
    static inline std::string helpLink;
    std::string creditsLink;
    std::string supportMail;

    explicit InfoMenu(std::string name);

    // Plays the opening from its start each time the screen opens.
    void Init(const OptionalParameters& hash) override;
    using Menu::Init;

    void ChangeSoundState();
    void Help();
    void ContactSupport();
    void Credits();
    void GoToMainMenu();

    // Escapes a text as a form does over its UTF-8 bytes, with "%20" for a space, never "+".
    static std::string MyEscapeURL(const std::string& url);
    // The support mail's whole link for this address and these facts.
    static std::string SupportMailLink(const std::string& address, const std::string& userId,
                                       const std::string& version, const std::string& model,
                                       const std::string& operatingSystem);

    // Enables each link's button when its setting is given; called at start, and again by
    // whoever changes a setting.
    void RefreshLinks();

    Button& SoundButton() const { return *soundButton; }
    Button& FeedbackButton() const { return *feedbackButton; }
    Button& SupportButton() const { return *supportButton; }
    Button& CreditsButton() const { return *creditsButton; }
    Button& BackButton() const { return *backButton; }

protected:
    void Start() override;

private:
    void BuildBackground();
    void BuildCard();
    void BuildLinks();
    void ShowSoundState(bool enabled);
    // Keeps the picture's height and takes the aspect of its new sprite.
    void SizeSoundPicture();
    void SetLinkEnabled(Button& button, Label& reason, bool enabled);

    Button* soundButton = nullptr;
    Button* feedbackButton = nullptr;
    Button* supportButton = nullptr;
    Button* creditsButton = nullptr;
    Button* backButton = nullptr;
    Label* feedbackReason = nullptr;
    Label* supportReason = nullptr;
    Label* creditsReason = nullptr;
};

} // namespace tavik

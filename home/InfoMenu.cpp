/*
 * Builds the information screen in code and runs its buttons. The constructor settles the link
 * settings, lays out the background, the card and the links, and then makes the opening from
 * widgets it finds by name. Start brings the sound display, the volume and the link buttons in
 * line with the current settings. After that, each press plays the tap sound and runs one action.
 * Pages and mails open through the platform's browser service, which may be absent.
 */
#include "home/InfoMenu.h"

#include "BuildSettings.h"
#include "content/LevelsLoader.h"
#include "platform/Services.h"
#include "platform/browser/WebBrowser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/store/PreferenceStore.h"
#include "presentation/AudioManager.h"
#include "services/APIManager.h"
#include "services/GameInfo.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/GradientBackground.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ScreenAnimations.h"
#include "shell/ShellSounds.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

namespace {

// The picture's first size, and the height SizeSoundPicture falls back to when the sprite has
// none.
constexpr float SOUND_PICTURE_HEIGHT = 200;
constexpr Vec2 LINK_SIZE{760, 140};
constexpr float REASON_FONT = 32;

void PlayTap() {
    AudioManager::PlaySound(shellsounds::BUTTON_TAP);
}

} // namespace

InfoMenu::InfoMenu(std::string name)
    : Menu(std::move(name)), creditsLink(settings::CREDITS_URL),
      supportMail(settings::SUPPORT_MAIL) {
    // helpLink is static, so a value set before this menu is built is kept; the build's address
    // only fills an empty one.
    if (helpLink.empty()) {
        helpLink = settings::FEEDBACK_URL;
    }
    // The order matters: BuildLinks looks up the "Card" that BuildCard adds, and the opening below
    // needs both "Card" and "Title" to exist.
    BuildBackground();
    BuildCard();
    BuildLinks();
    // The card grows in, then the title fades in above it.
    AnimationToRun card = GrowStep(*FindAs<Widget>("Card"), 0.3, 0.9f);
    AnimationToRun title = FadeInStep(*FindAs<Widget>("Title"), 0.25);
    SetOpening(*this, {card, title});
}

void InfoMenu::Init(const OptionalParameters& hash) {
    RewindOpening(*this);
    Menu::Init(hash);
}

void InfoMenu::BuildBackground() {
    auto& background = AddChild<GradientBackground>("Background");
    background.SetColors(Color::FromBytes(132, 196, 236), Color::FromBytes(44, 104, 160));
    background.SetAnchor(*this);
    AddSprite(*this, "Glow", "ring_glow", {620, 620}, {300, 640}, Color::White().WithAlpha(0.14f),
              1);
    AddTermLabel(*this, "Title", terms::INFO_MENU_TITLE, "INFORMATIONS", 84, Color::White(),
                 {900, 120}, {0, 800}, 3);
}

void InfoMenu::BuildCard() {
    auto& card = AddSprite(*this, "Card", "panel", {900, 1300}, {0, 20}, Color::White(), 2);
    card.SetType(SpriteType::Sliced);

    // A pale tile holding the picture and what it says.
    soundButton = &card.AddChild<Button>("SoundButton");
    soundButton->SetSpriteName("card");
    soundButton->SetType(SpriteType::Sliced);
    soundButton->SetSize(460, 360);
    soundButton->SetLocalPosition({0, 410});
    soundButton->SetDepth(3);
    const Color tile = Color::FromBytes(226, 240, 250);
    soundButton->SetNormalColor(tile);
    soundButton->SetHoverColor(Color::FromBytes(214, 233, 248));
    soundButton->SetPressedColor(Color::FromBytes(196, 222, 243));
    soundButton->SetDisabledColor(tile);
    soundSprite =
        &AddSprite(*soundButton, "Picture", enableSoundSpriteName,
                   {SOUND_PICTURE_HEIGHT, SOUND_PICTURE_HEIGHT}, {0, 50}, Color::White(), 4);
    // The label is built empty; Start gives it its first text through ShowSoundState.
    soundLabel = &AddLabel(*soundButton, "Label", "", 50, INK, {420, 70}, {0, -115}, 4);
    soundButton->OnPress().Add(this, [this] {
        // The tap is asked for first, before a switch to silence starts fading the volume.
        PlayTap();
        ChangeSoundState();
    });
    AddSprite(card, "Divider", {}, {640, 5}, {0, 200}, ACCENT.WithAlpha(0.3f), 3);
    AddLabel(card, "Version",
             GameTexts::Text(terms::INFO_MENU_VERSION, {{"VERSION", APIManager::version}}), 32,
             INK_SOFT, {600, 50}, {0, -590}, 3);
}

void InfoMenu::BuildLinks() {
    auto& card = *FindAs<Widget>("Card");
    const auto addLink = [&](const char* name, std::string_view term, const char* fallback, float y,
                             Color tint) -> Button& {
        return AddRoundedButton(card, name, fallback, tint, LINK_SIZE, {0, y}, 4, term);
    };
    const auto addReason = [&](const char* name, std::string_view term, float y) -> Label& {
        Label& reason =
            AddTermLabel(card, name, term, "", REASON_FONT, INK_SOFT, {780, 50}, {0, y}, 4);
        reason.SetFace(TEXT_FACE);
        // Hidden until SetLinkEnabled finds that the button's setting is missing.
        reason.SetActive(false);
        return reason;
    };
    // Each reason sits 88 units below its button (100 and 12, -90 and -178, -280 and -368), so a
    // button and its reason have to move together.
    feedbackButton =
        &addLink("FeedbackButton", terms::INFO_MENU_FEEDBACK, "VOS RETOURS", 100, ACCENT);
    feedbackReason = &addReason("FeedbackUnavailable", terms::INFO_MENU_NO_FEEDBACK_LINK, 12);
    supportButton =
        &addLink("SupportButton", terms::INFO_MENU_SUPPORT, "CONTACTER LE SUPPORT", -90, ACCENT);
    supportReason = &addReason("SupportUnavailable", terms::INFO_MENU_NO_SUPPORT_MAIL, -178);
    creditsButton = &addLink("CreditsButton", terms::INFO_MENU_CREDITS, "CRÉDITS", -280, ACCENT);
    creditsReason = &addReason("CreditsUnavailable", terms::INFO_MENU_NO_CREDITS_LINK, -368);
    // The way back depends on no setting, so it has no reason label and RefreshLinks leaves it
    // alone.
    backButton = &addLink("BackButton", terms::INFO_MENU_BACK, "RETOUR", -490, ORANGE);
    wayBack = backButton;

    feedbackButton->OnPress().Add(this, [this] {
        PlayTap();
        Help();
    });
    supportButton->OnPress().Add(this, [this] {
        PlayTap();
        ContactSupport();
    });
    creditsButton->OnPress().Add(this, [this] {
        PlayTap();
        Credits();
    });
    backButton->OnPress().Add(this, [this] {
        PlayTap();
        GoToMainMenu();
    });
}

void InfoMenu::Start() {
    Menu::Start();
    const bool enabled = GameInfo::IsSoundEnable();
    ShowSoundState(enabled);
    // The volume is set at once here; only a press on the switch fades it.
    AudioManager::SetGlobalVolume(enabled ? 1.0f : 0.0f);
    SizeSoundPicture();
    RefreshLinks();
}

// Changes only the picture and its words. The stored setting and the volume are the caller's
// business, and SizeSoundPicture has to follow because the two sprites may differ in aspect.
void InfoMenu::ShowSoundState(bool enabled) {
    soundSprite->SetSpriteName(enabled ? enableSoundSpriteName : disableSoundSpriteName);
    soundLabel->SetText(GameTexts::Text(enabled ? enableSoundLabel : disableSoundLabel));
}

void InfoMenu::SizeSoundPicture() {
    // The height is read before the aspect settings change, so it is the one the picture had until
    // now. With a height of 200 and a source aspect of 1.5, the picture becomes 300 by 200.
    const float height = soundSprite->Height() > 0 ? soundSprite->Height() : SOUND_PICTURE_HEIGHT;
    soundSprite->SetAspectRatio(soundSprite->SourceAspect());
    soundSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    soundSprite->SetSize(height * soundSprite->SourceAspect(), height);
}

// Without an argument IsSoundEnable reads the setting, with one it changes it. The setting is read
// once, to choose the branch, before either branch overwrites it. Both fades run between fixed
// ends, 1 to 0 or 0 to 1, whatever the volume is at that moment.
void InfoMenu::ChangeSoundState() {
    if (GameInfo::IsSoundEnable()) {
        ShowSoundState(false);
        GameInfo::IsSoundEnable(false);
        AudioManager::FadeGlobalVolume(1, 0, SOUND_FADE_SECONDS);
    } else {
        ShowSoundState(true);
        GameInfo::IsSoundEnable(true);
        AudioManager::FadeGlobalVolume(0, 1, SOUND_FADE_SECONDS);
    }
    SizeSoundPicture();
}

void InfoMenu::RefreshLinks() {
    // Being non-empty is the only test; the form of a link or address is not checked.
    SetLinkEnabled(*feedbackButton, *feedbackReason, !helpLink.empty());
    SetLinkEnabled(*supportButton, *supportReason, !supportMail.empty());
    SetLinkEnabled(*creditsButton, *creditsReason, !creditsLink.empty());
}

// The reason is active exactly when the button is disabled. The touch zone is switched along with
// the button, so both always agree.
void InfoMenu::SetLinkEnabled(Button& button, Label& reason, bool enabled) {
    button.SetEnabled(enabled);
    button.SetTouchZoneEnabled(enabled);
    reason.SetActive(!enabled);
}

void InfoMenu::Help() {
    // The method is public, so it cannot count on the disabled button to keep an empty link out.
    // In that case the stored FIRST_PLAY_KEY value also stays as it was.
    if (helpLink.empty()) {
        return;
    }
    if (WebBrowser* browser = Services::Get().browser) {
        browser->OpenPage({helpLink, GameTexts::Text(terms::INFO_MENU_FEEDBACK_PAGE_TITLE),
                           GameTexts::Text(terms::INFO_MENU_FEEDBACK_PAGE_BACK), "#42B7E3",
                           "#FFFFFF", false});
    }
    PreferenceStore& store = Services::Get().Store();
    store.SetInt(FIRST_PLAY_KEY, FEEDBACK_OPENED);
    store.Flush();
}

// Works like Help, but leaves nothing in the preferences.
void InfoMenu::Credits() {
    if (creditsLink.empty()) {
        return;
    }
    if (WebBrowser* browser = Services::Get().browser) {
        browser->OpenPage({creditsLink, GameTexts::Text(terms::INFO_MENU_CREDITS_PAGE_TITLE),
                           GameTexts::Text(terms::INFO_MENU_CREDITS_PAGE_BACK), "#BFCBE9",
                           "#000000", false});
    }
}

void InfoMenu::ContactSupport() {
    if (supportMail.empty()) {
        return;
    }
    const Services& services = Services::Get();
    // A missing progression record or device service only leaves its facts empty in the mail; the
    // mail is still prepared.
    const ProgressionDatas* record = LevelsLoader::ProgressionSave();
    const std::string model = services.device != nullptr ? services.device->Model() : "";
    const std::string system = services.device != nullptr ? services.device->OperatingSystem() : "";
    const std::string link = SupportMailLink(supportMail, record != nullptr ? record->userId : "",
                                             APIManager::version, model, system);
    if (services.browser != nullptr) {
        services.browser->OpenMailLink(link);
    }
}

std::string InfoMenu::SupportMailLink(const std::string& address, const std::string& userId,
                                      const std::string& version, const std::string& model,
                                      const std::string& operatingSystem) {
    // Subject and body are escaped separately, after their values are filled in, so that an "&"
    // inside a text cannot end its field: "A & B" becomes "A%20%26%20B". The address is inserted
    // as it is.
    const std::string subject = MyEscapeURL(GameTexts::Text(terms::INFO_MENU_SUPPORT_MAIL_SUBJECT));
    const std::string body = MyEscapeURL(GameTexts::Text(
        terms::INFO_MENU_SUPPORT_MAIL_BODY,
        {{"USER ID", userId}, {"VERSION", version}, {"MODEL", model}, {"OS", operatingSystem}}));
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

std::string InfoMenu::MyEscapeURL(const std::string& url) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    // In the worst case every byte turns into three characters, so the string never has to grow in
    // the loop.
    escaped.reserve(url.size() * 3);
    for (const char c : url) {
        // Plain char may be signed; without this cast a byte above 0x7F could become a negative
        // index into HEX.
        const auto byte = static_cast<unsigned char>(c);
        // This is the set a form leaves alone: "*" stays, while "~" is escaped as "%7E".
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' ||
                                byte == '.' || byte == '*';
        if (unreserved) {
            escaped += c;
        } else if (byte == ' ') {
            // A form writes a space as "+"; a mail program reads that as a plus.
            escaped += "%20";
        } else {
            escaped += '%';
            // The high four bits give the first digit and the low four the second: 0xC3 becomes
            // "%C3", so a UTF-8 "é", two bytes long, becomes "%C3%A9".
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0F];
        }
    }
    return escaped;
}

void InfoMenu::GoToMainMenu() {
    NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::BOTTOM,
                                          ParameterTable{{params::NEED_TO_REBUILD_RING, false}});
}

} // namespace tavik

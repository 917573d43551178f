/*
 * Drives the on-screen French keyboard through a scene built for each test and checks the answer
 * text, its label and the submitted values. The fixture subscribes to the static submit event, so
 * each submission lands in `submitted`, and Press calls a key's callback directly, without a tap.
 * Two parameterized suites replay scripted input, one through the on-screen keys and one through
 * text input and physical key events; the single tests cover the layout, tapping, disabling and
 * logging. Input sent through the scene is followed by an Advance before the checks, while the
 * typing suite checks right after its presses.
 */
#include "shell/VirtualKeyBoardManager.h"

#include "platform/GameClock.h"
#include "platform/LogCapture.h"
#include "platform/Text.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Scene.h"
#include "shell/KeyboardLayout.h"
#include "shell/VirtualKeyboardKey.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;

class KeyboardTest : public ::testing::Test {
protected:
    KeyboardTest() {
        panel.SetSize(1080, 768);
        panel.SetLocalPosition({0, -576});
        VirtualKeyBoardManager::OnSubmitKeyboardValue.Add(
            this, [this](const std::string& value) { submitted.push_back(value); });
        scene.Advance(FRAME);
        keyboard.Init();
    }
    // The event is static and outlives the fixture, while its handler captures this fixture's
    // address. Without the removal, a submit in a later test would write into a destroyed object.
    // The body runs before the members are destroyed, so `submitted` still exists here.
    ~KeyboardTest() override { VirtualKeyBoardManager::OnSubmitKeyboardValue.Remove(this); }

    // A missing key makes the assertion return from Press alone; the calling test is marked as
    // failed but carries on with its next statement.
    void Press(const std::string& value) {
        VirtualKeyboardKey* key = keyboard.FindKey(value);
        ASSERT_NE(key, nullptr) << value;
        key->HandleCallback();
    }
    std::string Typed() const { return keyboard.currentPlayerAnswer(); }

    // The order of these members matters: the scene takes the clock, the panel is a child of the
    // scene's root and the keyboard is built on the panel, so each must be initialised before the
    // next one.
    GameClock clock;
    Scene scene{clock};
    Panel& panel = scene.Root().AddChild<Panel>("KeyboardPanel");
    VirtualKeyBoardManager& keyboard = KeyboardLayout::Build(panel);
    std::vector<std::string> submitted;
};

struct TypingCase {
    const char* name;
    std::vector<std::string> keys;
    std::string typed;
    std::vector<std::string> submitted;
};

// GoogleTest picks this overload up by argument-dependent lookup and shows the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyboardTyping : public KeyboardTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KeyboardTyping, KeepsTheTextAndSubmitsIt) {
    const TypingCase& c = GetParam();
    for (const std::string& key : c.keys) {
        Press(key);
    }
    EXPECT_EQ(Typed(), c.typed);
    EXPECT_EQ(keyboard.LabelToSubmit->Text(), c.typed);
    EXPECT_EQ(submitted, c.submitted);
}

std::vector<std::string> Repeat(const std::string& key, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

// Takes the list by value, so calls can nest. Then(Then(Repeat("A", 18), "Z"), "REMOVE") makes
// twenty keys: the Z comes after the eighteenth letter and is ignored, and REMOVE then leaves
// seventeen A.
std::vector<std::string> Then(std::vector<std::string> keys, const std::string& key) {
    keys.push_back(key);
    return keys;
}

// É takes two bytes in UTF-8, so the cases that use it check that the limit and REMOVE count
// characters, not bytes: eighteen É are 36 bytes, and É, T, É, REMOVE must leave ÉT with no stray
// byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardTyping,
    ::testing::Values(
        TypingCase{"Letters", {"C", "H", "Â", "T"}, "CHÂT", {}},
        TypingCase{"AccentsAndLigature", {"Œ", "U", "V", "R", "E"}, "ŒUVRE", {}},
        TypingCase{"RemoveDropsTheLastCharacter", {"É", "T", "É", "REMOVE"}, "ÉT", {}},
        TypingCase{"RemoveOnEmptyDoesNothing", {"REMOVE", "REMOVE", "A"}, "A", {}},
        TypingCase{"SubmitKeepsTheText", {"M", "E", "R", "SUBMIT"}, "MER", {"MER"}},
        TypingCase{"SubmitOnEmptySubmitsEmpty", {"SUBMIT"}, "", {""}},
        // Eighteen letters fit; the nineteenth is ignored, and REMOVE then takes the 18th.
        TypingCase{"EighteenLettersAtMost", Repeat("É", 19), "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", {}},
        TypingCase{"RemoveAfterTheLimit",
                   Then(Then(Repeat("A", 18), "Z"), "REMOVE"),
                   "AAAAAAAAAAAAAAAAA",
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, EveryFrenchLetterHasAKeyShowingIt) {
    scene.Advance(FRAME);
    for (const std::string& letter : text::Characters("ABCDEFGHIJKLMNOPQRSTUVWXYZÉÈÊËÀÂÇÎÏÔÛÙŒ")) {
        VirtualKeyboardKey* key = keyboard.FindKey(letter);
        // Fatal, because the checks below dereference the key; the first missing letter ends the
        // test and is named in the message.
        ASSERT_NE(key, nullptr) << letter;
        EXPECT_EQ(key->Name(), letter);
        ASSERT_NE(key->valueLabel, nullptr);
        EXPECT_EQ(key->valueLabel->Text(), letter);
        EXPECT_TRUE(key->valueLabel->ActiveInHierarchy());
    }
    for (const char* command : {VirtualKeyBoardManager::REMOVE, VirtualKeyBoardManager::SUBMIT}) {
        ASSERT_NE(keyboard.FindKey(command), nullptr) << command;
    }
}

TEST_F(KeyboardTest, ATapOnAKeyTypesItsLetter) {
    VirtualKeyboardKey* key = keyboard.FindKey("Ç");
    ASSERT_NE(key, nullptr);
    // Goes through the scene's own screen coordinates, so unlike Press this also checks that a tap
    // at the key's position reaches that key.
    scene.Tap(scene.WorldToScreen(key->WorldPosition()));
    scene.Advance(FRAME);
    EXPECT_EQ(Typed(), "Ç");
}

struct PhysicalCase {
    const char* name;
    std::vector<std::string> text;
    std::vector<Key> keys;
    std::string typed;
    std::vector<std::string> submitted;
};

void PrintTo(const PhysicalCase& c, std::ostream* out) {
    *out << c.name;
}

class PhysicalKeyboard : public KeyboardTest, public ::testing::WithParamInterface<PhysicalCase> {};

TEST_P(PhysicalKeyboard, TypesIntoTheOpenKeyboard) {
    const PhysicalCase& c = GetParam();
    // The text goes in before the keys, so Backspace and Enter act on what has been typed: "chat"
    // then Backspace gives CHA, and "mer" then Enter submits MER.
    for (const std::string& text : c.text) {
        scene.TextInput(text);
    }
    for (Key key : c.keys) {
        scene.KeyDown(key);
    }
    scene.Advance(FRAME);
    EXPECT_EQ(Typed(), c.typed);
    EXPECT_EQ(submitted, c.submitted);
}

// Lower-case input is expected back in upper case, accents and ligature included. One string may
// carry several characters, as "été" does, and a character without a key is dropped without
// disturbing its neighbours: a, 1, space, -, b, ? gives AB.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicalKeyboard,
    ::testing::Values(
        // What a dead key or an AZERTY layout produces arrives as the finished character.
        PhysicalCase{"AccentedLettersFromTextInput", {"f", "o", "r", "ê", "t"}, {}, "FORÊT", {}},
        PhysicalCase{"LigatureAndCedilla", {"œ", "ç"}, {}, "ŒÇ", {}},
        PhysicalCase{"SeveralCharactersAtOnce", {"été"}, {}, "ÉTÉ", {}},
        PhysicalCase{
            "CharactersWithoutAKeyAreIgnored", {"a", "1", " ", "-", "b", "?"}, {}, "AB", {}},
        PhysicalCase{"BackspaceRemoves", {"chat"}, {Key::Backspace}, "CHA", {}},
        PhysicalCase{"EnterSubmits", {"mer"}, {Key::Enter}, "MER", {"MER"}},
        PhysicalCase{"OtherKeysDoNothing", {"a"}, {Key::Escape, Key::Tab, Key::Left}, "A", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, ADisabledKeyboardNeitherTypesNorSubmits) {
    // Typed while the keyboard is still enabled, so the final "A" shows both that the earlier text
    // is kept and that nothing sent after Disable was added.
    Press("A");
    keyboard.Disable();
    Press("B");
    scene.TextInput("c");
    scene.KeyDown(Key::Enter);
    scene.Advance(FRAME);
    EXPECT_EQ(Typed(), "A");
    EXPECT_TRUE(submitted.empty());

    // The text survives until it is cleaned, as when the keyboard is opened again.
    keyboard.Init();
    EXPECT_EQ(Typed(), "A");
    keyboard.CleanKeyboard();
    EXPECT_EQ(Typed(), "");
}

TEST_F(KeyboardTest, InitAndDisableAreLogged) {
    // Created after the fixture has already called Init, so that first call's message is not among
    // the two expected below.
    LogCapture logs;
    keyboard.Disable();
    keyboard.Init();
    EXPECT_EQ(logs.Texts(LogLevel::Warning),
              (std::vector<std::string>{"Disable keyboard", "Init keyboard"}));
    EXPECT_EQ(VirtualKeyBoardManager::instance, &keyboard);
}

} // namespace
} // namespace tavik

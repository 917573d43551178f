/*
 * Binds each text key of the game to a compile-time name, so a mistyped name stops the build,
 * where a mistyped string would only show at run time. The constants are views of string literals,
 * which last for the whole run, so they can be kept and passed without copying. ALL copies their
 * values into one list and therefore has to come after them. LOCAL_PARAMETERS has a written size:
 * a thirteenth name fails to compile, but removing one without lowering the 12 leaves an empty
 * view at its end.
 */
#pragma once

#include <array>
#include <string_view>

// Every term the game shows, by screen, as it stands in assets/i18n/fr.json; screens name their
// texts through these constants, and a test keeps the list and the table in step.
namespace tavik::terms {

// Texts shared by several screens
inline constexpr std::string_view TOP_BAR_LIVES = "TopBar/Lives";
// A name is normally its key in capitals, with an underscore for each slash and between words:
// "TopBar/Keys" gives TOP_BAR_KEYS. Renaming a constant touches code alone, while changing the
// string needs the same change in the table.
inline constexpr std::string_view TOP_BAR_KEYS = "TopBar/Keys";
inline constexpr std::string_view TOP_BAR_BONUS = "TopBar/Bonus";
// The key names a text only. The time itself is a separate parameter, "REMAINING TIME", so a new
// time format is no reason to touch this key.
inline constexpr std::string_view TOP_BAR_LIFE_COUNTDOWN = "TopBar/LifeCountdown";
inline constexpr std::string_view TOP_BAR_NEXT_LIFE = "TopBar/NextLife";
// This is the key of a text, not the figure. The gauge's LeftPoints number is a TranslationManager
// parameter, under the name "XP POINTS".
inline constexpr std::string_view REWARD_GAUGE_LEFT_POINTS = "RewardGauge/LeftPoints";
inline constexpr std::string_view REWARD_GAUGE_TITLE = "RewardGauge/Title";

// Loading screen
inline constexpr std::string_view LOADING_MENU_LOADING = "LoadingMenu/Loading";

// Main menu and wheel
inline constexpr std::string_view MAIN_MENU_TITLE = "MainMenu/Title";
inline constexpr std::string_view MAIN_MENU_PROGRESS = "MainMenu/Progress";
inline constexpr std::string_view MAIN_MENU_INFO_BUTTON = "MainMenu/InfoButton";
// Keys have two or three parts: a group, sometimes a subgroup, then the text. Code that splits
// them cannot count on the middle part, since "MainMenu/Title" has none and "MainMenu/Level/Tuto"
// does.
inline constexpr std::string_view MAIN_MENU_LEVEL_TUTO = "MainMenu/Level/Tuto";
inline constexpr std::string_view MAIN_MENU_ALERT_RESTART_TUTORIAL =
    "MainMenu/Alert/RestartTutorial";
inline constexpr std::string_view MAIN_MENU_WHEEL_BUTTON = "MainMenu/Wheel/Button";
inline constexpr std::string_view MAIN_MENU_WHEEL_COME_BACK = "MainMenu/Wheel/ComeBack";
inline constexpr std::string_view MAIN_MENU_WHEEL_WON = "MainMenu/Wheel/Won";
inline constexpr std::string_view MAIN_MENU_WHEEL_LOST = "MainMenu/Wheel/Lost";
inline constexpr std::string_view MAIN_MENU_WHEEL_GAIN_KEYS = "MainMenu/Wheel/GainKeys";
inline constexpr std::string_view MAIN_MENU_WHEEL_GAIN_BONUS = "MainMenu/Wheel/GainBonus";
// GainNothing and Lost are separate entries, so rewording one leaves the other as it was.
inline constexpr std::string_view MAIN_MENU_WHEEL_GAIN_NOTHING = "MainMenu/Wheel/GainNothing";

// Level screen
inline constexpr std::string_view CHOSE_LEVEL_MENU_TITLE = "ChoseLevelMenu/Title";
inline constexpr std::string_view CHOSE_LEVEL_MENU_QUIZZ_STRIP = "ChoseLevelMenu/QuizzStrip";
inline constexpr std::string_view CHOSE_LEVEL_MENU_CLUE_STRIP = "ChoseLevelMenu/ClueStrip";
inline constexpr std::string_view CHOSE_LEVEL_MENU_ROUND_PLAY = "ChoseLevelMenu/Round/Play";
// This key is complete in itself and also begins the next one,
// "ChoseLevelMenu/SecretButton/Found". Compare whole keys here: a prefix search for this term
// matches both texts, and a table nested by slashes would need one node that holds a text and a
// child.
inline constexpr std::string_view CHOSE_LEVEL_MENU_SECRET_BUTTON = "ChoseLevelMenu/SecretButton";
inline constexpr std::string_view CHOSE_LEVEL_MENU_SECRET_BUTTON_FOUND =
    "ChoseLevelMenu/SecretButton/Found";
inline constexpr std::string_view CHOSE_LEVEL_MENU_ALERT_NO_LIFE_QUIZZ =
    "ChoseLevelMenu/Alert/NoLifeQuizz";
// NoLifeNewClue and NoLifeClue differ by one word but are two texts. Passing the wrong one
// compiles and still names a listed term, so neither the build nor a search for unknown terms
// would reveal the mix-up.
inline constexpr std::string_view CHOSE_LEVEL_MENU_ALERT_NO_LIFE_NEW_CLUE =
    "ChoseLevelMenu/Alert/NoLifeNewClue";
inline constexpr std::string_view CHOSE_LEVEL_MENU_ALERT_NO_LIFE_CLUE =
    "ChoseLevelMenu/Alert/NoLifeClue";
inline constexpr std::string_view CHOSE_LEVEL_MENU_ALERT_QUIZZ_FIRST =
    "ChoseLevelMenu/Alert/QuizzFirst";
// The ending Alert/NoKeyClue returns under MIEndMenu and CadeauWinMenu. Each screen has its own
// entry, so a new wording meant for all three has to be written three times.
inline constexpr std::string_view CHOSE_LEVEL_MENU_ALERT_NO_KEY_CLUE =
    "ChoseLevelMenu/Alert/NoKeyClue";

// Rules screen
inline constexpr std::string_view RULES_MENU_TITLE = "RulesMenu/Title";
inline constexpr std::string_view RULES_MENU_BONUS_DESCRIPTION = "RulesMenu/BonusDescription";
inline constexpr std::string_view RULES_MENU_ROUND_DESCRIPTION = "RulesMenu/RoundDescription";
inline constexpr std::string_view RULES_MENU_PLAY_BUTTON = "RulesMenu/PlayButton";
inline constexpr std::string_view RULES_MENU_ROUND_TYPE_QUIZZ = "RulesMenu/RoundType/Quizz";
// Indice is French for clue, which other groups write as Clue, as in "ChoseLevelMenu/ClueStrip". A
// search for one spelling does not find the terms that use the other.
inline constexpr std::string_view RULES_MENU_ROUND_TYPE_INDICE = "RulesMenu/RoundType/Indice";
// The last parts 2key, 1key and bonus start with a digit or a small letter, and the names spell
// the number out: "2key" becomes TWO_KEYS. Views compare letter by letter, so "2Key" would be a
// different key.
inline constexpr std::string_view RULES_MENU_BONUS_TYPE_TWO_KEYS = "RulesMenu/BonusType/2key";
inline constexpr std::string_view RULES_MENU_BONUS_TYPE_ONE_KEY = "RulesMenu/BonusType/1key";
inline constexpr std::string_view RULES_MENU_BONUS_TYPE_BONUS = "RulesMenu/BonusType/bonus";
inline constexpr std::string_view RULES_MENU_VARIANT_QUESTION_CLASSIQUE =
    "RulesMenu/Variant/QuestionClassique";
inline constexpr std::string_view RULES_MENU_VARIANT_QUESTION_CHRONO =
    "RulesMenu/Variant/QuestionChrono";
inline constexpr std::string_view RULES_MENU_VARIANT_ANNEAU_MANQUANT =
    "RulesMenu/Variant/AnneauManquant";
inline constexpr std::string_view RULES_MENU_VARIANT_ANNEAU_TROP = "RulesMenu/Variant/AnneauTrop";
// Variant/Chrono and Variant/QuestionChrono are two terms, so a search on the ending "Chrono"
// finds both. Include the slash, "/Chrono", to single this one out.
inline constexpr std::string_view RULES_MENU_VARIANT_CHRONO = "RulesMenu/Variant/Chrono";
inline constexpr std::string_view RULES_MENU_DESCRIPTION_NORMAL = "RulesMenu/Description/normal";
// The last part is in small letters here but capitalised in "RulesMenu/Variant/Chrono". Swapping
// Variant for Description in that key gives "RulesMenu/Description/Chrono", which is not a listed
// term.
inline constexpr std::string_view RULES_MENU_DESCRIPTION_CHRONO = "RulesMenu/Description/chrono";
inline constexpr std::string_view RULES_MENU_DESCRIPTION_NORMAL_INDICE =
    "RulesMenu/Description/normalIndice";

// Round screen
inline constexpr std::string_view GAMEPLAY_MENU_ANSWER_BUTTON_CLOSED =
    "GameplayMenu/AnswerButton/Closed";
inline constexpr std::string_view GAMEPLAY_MENU_ANSWER_BUTTON_OPEN =
    "GameplayMenu/AnswerButton/Open";
inline constexpr std::string_view GAMEPLAY_MENU_MORE_RINGS_BUTTON = "GameplayMenu/MoreRingsButton";
inline constexpr std::string_view GAMEPLAY_MENU_RESET_BUTTON = "GameplayMenu/ResetButton";
inline constexpr std::string_view GAMEPLAY_MENU_QUIT_BUTTON = "GameplayMenu/QuitButton";
inline constexpr std::string_view GAMEPLAY_MENU_LOSE_REASON_TIME_OUT =
    "GameplayMenu/LoseReason/TimeOut";
// TimeOut and GaugeEmpty each have a second text ending in Tuto, while Quit and LeftApp have one
// text each. Adding "Tuto" to whatever reason is at hand therefore fails for some:
// "GameplayMenu/LoseReason/QuitTuto" is not listed.
inline constexpr std::string_view GAMEPLAY_MENU_LOSE_REASON_TIME_OUT_TUTO =
    "GameplayMenu/LoseReason/TimeOutTuto";
inline constexpr std::string_view GAMEPLAY_MENU_LOSE_REASON_GAUGE_EMPTY =
    "GameplayMenu/LoseReason/GaugeEmpty";
inline constexpr std::string_view GAMEPLAY_MENU_LOSE_REASON_GAUGE_EMPTY_TUTO =
    "GameplayMenu/LoseReason/GaugeEmptyTuto";
inline constexpr std::string_view GAMEPLAY_MENU_LOSE_REASON_QUIT = "GameplayMenu/LoseReason/Quit";
inline constexpr std::string_view GAMEPLAY_MENU_LOSE_REASON_LEFT_APP =
    "GameplayMenu/LoseReason/LeftApp";
inline constexpr std::string_view GAMEPLAY_MENU_ALERT_NO_BONUS = "GameplayMenu/Alert/NoBonus";
inline constexpr std::string_view GAMEPLAY_MENU_ALERT_BONUS_WON = "GameplayMenu/Alert/BonusWon";
// Sections follow the place where texts are shown, not the prefix, so one section can hold several
// groups: these two sit with the GameplayMenu terms but start with Keyboard.
inline constexpr std::string_view KEYBOARD_SUBMIT = "Keyboard/Submit";
inline constexpr std::string_view KEYBOARD_REMOVE = "Keyboard/Remove";

// Bonuses
inline constexpr std::string_view BONUS_BONUS_RING_NAME = "Bonus/BonusRing/Name";
// BONUS comes twice because the group is Bonus and the item is BonusRing; RefillGauge has no such
// start, hence BONUS_REFILL_GAUGE. The middle parts match TranslationManager::BONUS_NAMES, in the
// same order: "BonusTime" there goes with "Bonus/BonusTime/Name", "Bonus/BonusTime/Description"
// and "Bonus/BonusTime/Owned" here. Renaming a bonus on one side alone breaks that match.
inline constexpr std::string_view BONUS_BONUS_RING_DESCRIPTION = "Bonus/BonusRing/Description";
// "BonusRing" alone is a parameter name in TranslationManager, while this longer key is a term.
// The two are not interchangeable: a parameter yields a value, a term names a text.
inline constexpr std::string_view BONUS_BONUS_RING_OWNED = "Bonus/BonusRing/Owned";
inline constexpr std::string_view BONUS_BONUS_TIME_NAME = "Bonus/BonusTime/Name";
inline constexpr std::string_view BONUS_BONUS_TIME_DESCRIPTION = "Bonus/BonusTime/Description";
inline constexpr std::string_view BONUS_BONUS_TIME_OWNED = "Bonus/BonusTime/Owned";
inline constexpr std::string_view BONUS_REFILL_GAUGE_NAME = "Bonus/RefillGauge/Name";
inline constexpr std::string_view BONUS_REFILL_GAUGE_DESCRIPTION = "Bonus/RefillGauge/Description";
inline constexpr std::string_view BONUS_REFILL_GAUGE_OWNED = "Bonus/RefillGauge/Owned";
inline constexpr std::string_view BONUS_BONUS_LETTER_NAME = "Bonus/BonusLetter/Name";
inline constexpr std::string_view BONUS_BONUS_LETTER_DESCRIPTION = "Bonus/BonusLetter/Description";
inline constexpr std::string_view BONUS_BONUS_LETTER_OWNED = "Bonus/BonusLetter/Owned";
inline constexpr std::string_view BONUS_BONUS_CLUE_NAME = "Bonus/BonusClue/Name";
inline constexpr std::string_view BONUS_BONUS_CLUE_DESCRIPTION = "Bonus/BonusClue/Description";
inline constexpr std::string_view BONUS_BONUS_CLUE_OWNED = "Bonus/BonusClue/Owned";
inline constexpr std::string_view BONUS_BONUS_SYLLAB_NAME = "Bonus/BonusSyllab/Name";
inline constexpr std::string_view BONUS_BONUS_SYLLAB_DESCRIPTION = "Bonus/BonusSyllab/Description";
// Six bonuses with three terms each make 18 constants. A seventh would need three more here, three
// more lines in ALL, and an entry in BONUS_NAMES, whose written size of 6 must grow with it.
inline constexpr std::string_view BONUS_BONUS_SYLLAB_OWNED = "Bonus/BonusSyllab/Owned";

// End screens, shared
inline constexpr std::string_view END_MENU_LOOSE_TITLE = "EndMenu/Loose/Title";
// TitleLose stands beside Title, not under it. Loose and Lose both occur in the keys, and changing
// that one letter names another term. "LOOSE TITLE", with a space, is something else again: a
// TranslationManager parameter.
inline constexpr std::string_view END_MENU_LOOSE_TITLE_LOSE = "EndMenu/Loose/TitleLose";
// WinSomething and WinNothing are single parts, while the secret-word section uses Win as a
// subgroup, as in "MSEndMenu/Win/Title". A search for "MSEndMenu/Win/" therefore misses these two,
// which stand here among the shared texts.
inline constexpr std::string_view MS_END_MENU_WIN_SOMETHING = "MSEndMenu/WinSomething";
inline constexpr std::string_view MS_END_MENU_WIN_NOTHING = "MSEndMenu/WinNothing";
inline constexpr std::string_view END_MENU_BUTTON_OPEN_GIFT = "EndMenu/Button/OpenGift";
inline constexpr std::string_view END_MENU_BUTTON_BACK_TO_LEVELS = "EndMenu/Button/BackToLevels";
inline constexpr std::string_view END_MENU_ALERT_VIDEO_LIFE_WON = "EndMenu/Alert/VideoLifeWon";
inline constexpr std::string_view END_MENU_ALERT_VIDEO_KEY_WON = "EndMenu/Alert/VideoKeyWon";

// Quiz end screen
inline constexpr std::string_view MQ_END_MENU_WIN_TITLE = "MQEndMenu/Win/Title";
inline constexpr std::string_view MQ_END_MENU_WIN_ANSWER_INTRO = "MQEndMenu/Win/AnswerIntro";
// The Win and Loose groups do not mirror each other: this screen has Win/Title and Win/AnswerIntro
// but only Loose/Answer. Exchanging Win for Loose in a key does not give a listed term, so pick
// the constant for each outcome by name.
inline constexpr std::string_view MQ_END_MENU_LOOSE_ANSWER = "MQEndMenu/Loose/Answer";
inline constexpr std::string_view MQ_END_MENU_BUTTON_NEXT_WORD = "MQEndMenu/Button/NextWord";
inline constexpr std::string_view MQ_END_MENU_BUTTON_RESTART = "MQEndMenu/Button/Restart";
inline constexpr std::string_view MQ_END_MENU_BUTTON_GO_TO_CLUES = "MQEndMenu/Button/GoToClues";
inline constexpr std::string_view MQ_END_MENU_ALERT_ENOUGH_KEYS = "MQEndMenu/Alert/EnoughKeys";
inline constexpr std::string_view MQ_END_MENU_ALERT_NO_LIFE_NEXT_QUIZZ =
    "MQEndMenu/Alert/NoLifeNextQuizz";

// Clue end screen and secret-word proposal
inline constexpr std::string_view MI_END_MENU_WIN_TITLE = "MIEndMenu/Win/Title";
// MIEndmenu has a small m in this key and the next, unlike the MIEndMenu keys around them, and the
// names show it as ENDMENU. Case counts when views are compared, so a filter on "MIEndMenu/"
// leaves both out. A respelling has to reach the table at the same time.
inline constexpr std::string_view MI_ENDMENU_LOSE_TITLE = "MIEndmenu/LoseTitle";
inline constexpr std::string_view MI_ENDMENU_LOSE_TITLE_TUTO = "MIEndmenu/LoseTitleTuto";
inline constexpr std::string_view MI_END_MENU_LOOSE_ANSWER = "MIEndMenu/Loose/Answer";
inline constexpr std::string_view MI_END_MENU_WORD_LIST_TITLE = "MIEndMenu/WordList/Title";
inline constexpr std::string_view MI_END_MENU_WORD_LIST_MISSING = "MIEndMenu/WordList/Missing";
inline constexpr std::string_view MI_END_MENU_SECRET_WORD_TITLE = "MIEndMenu/SecretWord/Title";
// Here the secret button has a Closed and an Open text and no bare "MIEndMenu/SecretButton" term,
// whereas the level screen has the bare key and Found. Code serving both screens must choose the
// constant per screen rather than swap the prefix.
inline constexpr std::string_view MI_END_MENU_SECRET_BUTTON_CLOSED =
    "MIEndMenu/SecretButton/Closed";
inline constexpr std::string_view MI_END_MENU_SECRET_BUTTON_OPEN = "MIEndMenu/SecretButton/Open";
inline constexpr std::string_view MI_END_MENU_BUTTON_NEXT_CLUE_WITH_KEY =
    "MIEndMenu/Button/NextClueWithKey";
// "NextClue" is also the beginning of "NextClueWithKey", with no slash between, so only a
// comparison of the full key tells the two buttons apart.
inline constexpr std::string_view MI_END_MENU_BUTTON_NEXT_CLUE = "MIEndMenu/Button/NextClue";
inline constexpr std::string_view MI_END_MENU_BUTTON_REPLAY = "MIEndMenu/Button/Replay";
inline constexpr std::string_view MI_END_MENU_BUTTON_END_TUTORIAL = "MIEndMenu/Button/EndTutorial";
inline constexpr std::string_view MI_END_MENU_ALERT_LEVEL_UNLOCKED =
    "MIEndMenu/Alert/LevelUnlocked";
inline constexpr std::string_view MI_END_MENU_ALERT_NO_LIFE_CLUE = "MIEndMenu/Alert/NoLifeClue";
inline constexpr std::string_view MI_END_MENU_ALERT_NO_KEY_CLUE = "MIEndMenu/Alert/NoKeyClue";
inline constexpr std::string_view MI_END_MENU_ALERT_NO_LIFE_SECRET = "MIEndMenu/Alert/NoLifeSecret";

// Secret-word end screen
inline constexpr std::string_view MS_END_MENU_WIN_TITLE = "MSEndMenu/Win/Title";
inline constexpr std::string_view MS_END_MENU_WIN_SECRET_FOUND = "MSEndMenu/Win/SecretFound";
inline constexpr std::string_view MS_END_MENU_LOOSE_SECRET_MISSED = "MSEndMenu/Loose/SecretMissed";
inline constexpr std::string_view MS_END_MENU_BUTTON_TRY_AGAIN = "MSEndMenu/Button/TryAgain";
// MIEndMenu has its own Button/EndTutorial entry. Using the other screen's constant still compiles
// and names a listed term, so a mix-up shows only where the two texts differ.
inline constexpr std::string_view MS_END_MENU_BUTTON_END_TUTORIAL = "MSEndMenu/Button/EndTutorial";
inline constexpr std::string_view MS_END_MENU_BUTTON_BACK_TO_MENU = "MSEndMenu/Button/BackToMenu";

// Gift screen
inline constexpr std::string_view CADEAU_WIN_MENU_TITLE = "CadeauWinMenu/Title";
// Cadeau is French for gift, and the group keeps that word. Searching for Gift finds
// "EndMenu/Button/OpenGift" but none of this screen's terms.
inline constexpr std::string_view CADEAU_WIN_MENU_TAP_TO_CONTINUE = "CadeauWinMenu/TapToContinue";
inline constexpr std::string_view CADEAU_WIN_MENU_ALERT_NO_KEY_CLUE =
    "CadeauWinMenu/Alert/NoKeyClue";

// Information screen
inline constexpr std::string_view INFO_MENU_TITLE = "InfoMenu/Title";
inline constexpr std::string_view INFO_MENU_SOUND_ON = "InfoMenu/SoundOn";
inline constexpr std::string_view INFO_MENU_SOUND_OFF = "InfoMenu/SoundOff";
inline constexpr std::string_view INFO_MENU_FEEDBACK = "InfoMenu/Feedback";
inline constexpr std::string_view INFO_MENU_SUPPORT = "InfoMenu/Support";
inline constexpr std::string_view INFO_MENU_CREDITS = "InfoMenu/Credits";
inline constexpr std::string_view INFO_MENU_BACK = "InfoMenu/Back";
inline constexpr std::string_view INFO_MENU_FEEDBACK_PAGE_TITLE = "InfoMenu/FeedbackPage/Title";
// The information menu and its feedback and credits pages each have a Back term, three separate
// entries that can be worded differently.
inline constexpr std::string_view INFO_MENU_FEEDBACK_PAGE_BACK = "InfoMenu/FeedbackPage/Back";
inline constexpr std::string_view INFO_MENU_CREDITS_PAGE_TITLE = "InfoMenu/CreditsPage/Title";
inline constexpr std::string_view INFO_MENU_CREDITS_PAGE_BACK = "InfoMenu/CreditsPage/Back";
inline constexpr std::string_view INFO_MENU_SUPPORT_MAIL_SUBJECT = "InfoMenu/SupportMail/Subject";
inline constexpr std::string_view INFO_MENU_SUPPORT_MAIL_BODY = "InfoMenu/SupportMail/Body";
// These names depart from their keys: "InfoMenu/Unavailable/Feedback" is NO_FEEDBACK_LINK and
// "InfoMenu/Unavailable/Support" is NO_SUPPORT_MAIL. Coming from the table, search for the string,
// since the usual spelling rule leads to a name that is not declared.
inline constexpr std::string_view INFO_MENU_NO_FEEDBACK_LINK = "InfoMenu/Unavailable/Feedback";
inline constexpr std::string_view INFO_MENU_NO_SUPPORT_MAIL = "InfoMenu/Unavailable/Support";
inline constexpr std::string_view INFO_MENU_NO_CREDITS_LINK = "InfoMenu/Unavailable/Credits";
// This is the key of a text, while "VERSION" in LOCAL_PARAMETERS names a value set on a single
// text.
inline constexpr std::string_view INFO_MENU_VERSION = "InfoMenu/Version";

// Alerts
inline constexpr std::string_view ALERT_BUTTON_OK = "Alert/Button/Ok";
// Compris is French for "understood" and has its own entry, so a change to the Ok text does not
// reach buttons that use this term.
inline constexpr std::string_view ALERT_BUTTON_COMPRIS = "Alert/Button/Compris";
inline constexpr std::string_view ALERT_BUTTON_YES = "Alert/Button/Yes";
inline constexpr std::string_view ALERT_BUTTON_NO = "Alert/Button/No";
inline constexpr std::string_view ALERT_BUTTON_CLOSE = "Alert/Button/Close";
inline constexpr std::string_view ALERT_BUTTON_BACK_TO_MAIN_MENU = "Alert/Button/BackToMainMenu";
inline constexpr std::string_view ALERT_BUTTON_VIDEO_LIFE = "Alert/Button/VideoLife";
inline constexpr std::string_view ALERT_BUTTON_VIDEO_KEY = "Alert/Button/VideoKey";
inline constexpr std::string_view ALERT_SHORTAGE_WATCH_VIDEO = "Alert/Shortage/WatchVideo";
inline constexpr std::string_view ALERT_SHORTAGE_VIDEO_OFFER_LIFE = "Alert/Shortage/VideoOfferLife";
inline constexpr std::string_view ALERT_SHORTAGE_VIDEO_OFFER_KEY = "Alert/Shortage/VideoOfferKey";
// VideoOffer exists for Life, Key and Bonus, but "Alert/Button/Video" only for Life and Key.
// Building the button's key from the kind on offer would give "Alert/Button/VideoBonus" for a
// bonus, which is not listed.
inline constexpr std::string_view ALERT_SHORTAGE_VIDEO_OFFER_BONUS =
    "Alert/Shortage/VideoOfferBonus";
// Ads is the second part here and the first part in the clip terms below. A filter for keys that
// start with "Ads/" takes the clip texts and leaves these alerts out.
inline constexpr std::string_view ALERT_ADS_NO_VIDEO = "Alert/Ads/NoVideo";
inline constexpr std::string_view ALERT_ADS_LOAD_ERROR = "Alert/Ads/LoadError";

// The desktop's rewarded-video clip
inline constexpr std::string_view ADS_CLIP_TITLE = "Ads/Clip/Title";
inline constexpr std::string_view ADS_CLIP_COUNTDOWN = "Ads/Clip/Countdown";
inline constexpr std::string_view ADS_CLIP_DONE = "Ads/Clip/Done";
inline constexpr std::string_view ADS_CLIP_CLOSE_HINT = "Ads/Clip/CloseHint";
inline constexpr std::string_view ADS_CLIP_BRAND = "Ads/Clip/Brand";
inline constexpr std::string_view ADS_CLIP_SLOGAN = "Ads/Clip/Slogan";

// Tutorial
inline constexpr std::string_view FTUE_SKIP_BUTTON = "FTUE/SkipButton";
inline constexpr std::string_view FTUE_CONTINUE_BUTTON = "FTUE/ContinueButton";
inline constexpr std::string_view FTUE_ALERT_QUIT = "FTUE/Alert/Quit";
inline constexpr std::string_view FTUE_ALERT_FINISHED = "FTUE/Alert/Finished";
// GamePlay counts as two words here, hence GAME_PLAY, while the round screen's "GameplayMenu"
// gives GAMEPLAY_MENU. The capital P matters in the string as well as in the name.
inline constexpr std::string_view FTUE_STEP_GAME_PLAY_SCORE_BAR = "FTUE/Step/GamePlayScoreBar";
inline constexpr std::string_view FTUE_STEP_GLOBAL_SCORE_BAR = "FTUE/Step/GlobalScoreBar";
inline constexpr std::string_view FTUE_STEP_KEY = "FTUE/Step/Key";
inline constexpr std::string_view FTUE_STEP_CLUE_BONUS = "FTUE/Step/ClueBonus";
inline constexpr std::string_view FTUE_STEP_LETTER_BONUS = "FTUE/Step/LetterBonus";
// This step's key ends with the whole of GamePlayScoreBar, another step's last part, so match from
// the slash onwards to keep them apart.
inline constexpr std::string_view FTUE_STEP_RESET_CLUE_GAME_PLAY_SCORE_BAR =
    "FTUE/Step/ResetClueGamePlayScoreBar";
inline constexpr std::string_view FTUE_STEP_CLUE_GAME_PLAY_TIMER = "FTUE/Step/ClueGamePlayTimer";
inline constexpr std::string_view FTUE_STEP_CLUE_SECRET_WORD = "FTUE/Step/ClueSecretWord";

// Notifications
inline constexpr std::string_view NOTIFICATION_FULL_LIVES_TITLE = "Notification/FullLives/Title";
// Title and Body form a pair, so another notification of this shape needs two constants and two
// lines in ALL. The key spells Lives, whereas the parameter in TranslationManager is "NB LIFES".
inline constexpr std::string_view NOTIFICATION_FULL_LIVES_BODY = "Notification/FullLives/Body";

// Element type and length are both deduced from the entries, so no count needs updating when a
// term comes or goes. The price is that a constant left out is no compile error: it still works by
// name and is merely absent from loops over ALL. A name entered twice compiles too and is visited
// twice. Entries follow the order of the declarations above, which lets the two be compared side
// by side. Each must already be a string_view, because a bare literal among them would make the
// deduction fail.
inline constexpr std::array ALL{
    TOP_BAR_LIVES,
    TOP_BAR_KEYS,
    TOP_BAR_BONUS,
    TOP_BAR_LIFE_COUNTDOWN,
    TOP_BAR_NEXT_LIFE,
    REWARD_GAUGE_LEFT_POINTS,
    REWARD_GAUGE_TITLE,
    LOADING_MENU_LOADING,
    MAIN_MENU_TITLE,
    MAIN_MENU_PROGRESS,
    MAIN_MENU_INFO_BUTTON,
    MAIN_MENU_LEVEL_TUTO,
    MAIN_MENU_ALERT_RESTART_TUTORIAL,
    MAIN_MENU_WHEEL_BUTTON,
    MAIN_MENU_WHEEL_COME_BACK,
    MAIN_MENU_WHEEL_WON,
    MAIN_MENU_WHEEL_LOST,
    MAIN_MENU_WHEEL_GAIN_KEYS,
    MAIN_MENU_WHEEL_GAIN_BONUS,
    MAIN_MENU_WHEEL_GAIN_NOTHING,
    CHOSE_LEVEL_MENU_TITLE,
    CHOSE_LEVEL_MENU_QUIZZ_STRIP,
    CHOSE_LEVEL_MENU_CLUE_STRIP,
    CHOSE_LEVEL_MENU_ROUND_PLAY,
    CHOSE_LEVEL_MENU_SECRET_BUTTON,
    CHOSE_LEVEL_MENU_SECRET_BUTTON_FOUND,
    CHOSE_LEVEL_MENU_ALERT_NO_LIFE_QUIZZ,
    CHOSE_LEVEL_MENU_ALERT_NO_LIFE_NEW_CLUE,
    CHOSE_LEVEL_MENU_ALERT_NO_LIFE_CLUE,
    CHOSE_LEVEL_MENU_ALERT_QUIZZ_FIRST,
    CHOSE_LEVEL_MENU_ALERT_NO_KEY_CLUE,
    RULES_MENU_TITLE,
    RULES_MENU_BONUS_DESCRIPTION,
    RULES_MENU_ROUND_DESCRIPTION,
    RULES_MENU_PLAY_BUTTON,
    RULES_MENU_ROUND_TYPE_QUIZZ,
    RULES_MENU_ROUND_TYPE_INDICE,
    RULES_MENU_BONUS_TYPE_TWO_KEYS,
    RULES_MENU_BONUS_TYPE_ONE_KEY,
    RULES_MENU_BONUS_TYPE_BONUS,
    RULES_MENU_VARIANT_QUESTION_CLASSIQUE,
    RULES_MENU_VARIANT_QUESTION_CHRONO,
    RULES_MENU_VARIANT_ANNEAU_MANQUANT,
    RULES_MENU_VARIANT_ANNEAU_TROP,
    RULES_MENU_VARIANT_CHRONO,
    RULES_MENU_DESCRIPTION_NORMAL,
    RULES_MENU_DESCRIPTION_CHRONO,
    RULES_MENU_DESCRIPTION_NORMAL_INDICE,
    GAMEPLAY_MENU_ANSWER_BUTTON_CLOSED,
    GAMEPLAY_MENU_ANSWER_BUTTON_OPEN,
    GAMEPLAY_MENU_MORE_RINGS_BUTTON,
    GAMEPLAY_MENU_RESET_BUTTON,
    GAMEPLAY_MENU_QUIT_BUTTON,
    GAMEPLAY_MENU_LOSE_REASON_TIME_OUT,
    GAMEPLAY_MENU_LOSE_REASON_TIME_OUT_TUTO,
    GAMEPLAY_MENU_LOSE_REASON_GAUGE_EMPTY,
    GAMEPLAY_MENU_LOSE_REASON_GAUGE_EMPTY_TUTO,
    GAMEPLAY_MENU_LOSE_REASON_QUIT,
    GAMEPLAY_MENU_LOSE_REASON_LEFT_APP,
    GAMEPLAY_MENU_ALERT_NO_BONUS,
    GAMEPLAY_MENU_ALERT_BONUS_WON,
    KEYBOARD_SUBMIT,
    KEYBOARD_REMOVE,
    BONUS_BONUS_RING_NAME,
    BONUS_BONUS_RING_DESCRIPTION,
    BONUS_BONUS_RING_OWNED,
    BONUS_BONUS_TIME_NAME,
    BONUS_BONUS_TIME_DESCRIPTION,
    BONUS_BONUS_TIME_OWNED,
    BONUS_REFILL_GAUGE_NAME,
    BONUS_REFILL_GAUGE_DESCRIPTION,
    BONUS_REFILL_GAUGE_OWNED,
    BONUS_BONUS_LETTER_NAME,
    BONUS_BONUS_LETTER_DESCRIPTION,
    BONUS_BONUS_LETTER_OWNED,
    BONUS_BONUS_CLUE_NAME,
    BONUS_BONUS_CLUE_DESCRIPTION,
    BONUS_BONUS_CLUE_OWNED,
    BONUS_BONUS_SYLLAB_NAME,
    BONUS_BONUS_SYLLAB_DESCRIPTION,
    BONUS_BONUS_SYLLAB_OWNED,
    END_MENU_LOOSE_TITLE,
    END_MENU_LOOSE_TITLE_LOSE,
    MS_END_MENU_WIN_SOMETHING,
    MS_END_MENU_WIN_NOTHING,
    END_MENU_BUTTON_OPEN_GIFT,
    END_MENU_BUTTON_BACK_TO_LEVELS,
    END_MENU_ALERT_VIDEO_LIFE_WON,
    END_MENU_ALERT_VIDEO_KEY_WON,
    MQ_END_MENU_WIN_TITLE,
    MQ_END_MENU_WIN_ANSWER_INTRO,
    MQ_END_MENU_LOOSE_ANSWER,
    MQ_END_MENU_BUTTON_NEXT_WORD,
    MQ_END_MENU_BUTTON_RESTART,
    MQ_END_MENU_BUTTON_GO_TO_CLUES,
    MQ_END_MENU_ALERT_ENOUGH_KEYS,
    MQ_END_MENU_ALERT_NO_LIFE_NEXT_QUIZZ,
    MI_END_MENU_WIN_TITLE,
    MI_ENDMENU_LOSE_TITLE,
    MI_ENDMENU_LOSE_TITLE_TUTO,
    MI_END_MENU_LOOSE_ANSWER,
    MI_END_MENU_WORD_LIST_TITLE,
    MI_END_MENU_WORD_LIST_MISSING,
    MI_END_MENU_SECRET_WORD_TITLE,
    MI_END_MENU_SECRET_BUTTON_CLOSED,
    MI_END_MENU_SECRET_BUTTON_OPEN,
    MI_END_MENU_BUTTON_NEXT_CLUE_WITH_KEY,
    MI_END_MENU_BUTTON_NEXT_CLUE,
    MI_END_MENU_BUTTON_REPLAY,
    MI_END_MENU_BUTTON_END_TUTORIAL,
    MI_END_MENU_ALERT_LEVEL_UNLOCKED,
    MI_END_MENU_ALERT_NO_LIFE_CLUE,
    MI_END_MENU_ALERT_NO_KEY_CLUE,
    MI_END_MENU_ALERT_NO_LIFE_SECRET,
    MS_END_MENU_WIN_TITLE,
    MS_END_MENU_WIN_SECRET_FOUND,
    MS_END_MENU_LOOSE_SECRET_MISSED,
    MS_END_MENU_BUTTON_TRY_AGAIN,
    MS_END_MENU_BUTTON_END_TUTORIAL,
    MS_END_MENU_BUTTON_BACK_TO_MENU,
    CADEAU_WIN_MENU_TITLE,
    CADEAU_WIN_MENU_TAP_TO_CONTINUE,
    CADEAU_WIN_MENU_ALERT_NO_KEY_CLUE,
    INFO_MENU_TITLE,
    INFO_MENU_SOUND_ON,
    INFO_MENU_SOUND_OFF,
    INFO_MENU_FEEDBACK,
    INFO_MENU_SUPPORT,
    INFO_MENU_CREDITS,
    INFO_MENU_BACK,
    INFO_MENU_FEEDBACK_PAGE_TITLE,
    INFO_MENU_FEEDBACK_PAGE_BACK,
    INFO_MENU_CREDITS_PAGE_TITLE,
    INFO_MENU_CREDITS_PAGE_BACK,
    INFO_MENU_SUPPORT_MAIL_SUBJECT,
    INFO_MENU_SUPPORT_MAIL_BODY,
    INFO_MENU_NO_FEEDBACK_LINK,
    INFO_MENU_NO_SUPPORT_MAIL,
    INFO_MENU_NO_CREDITS_LINK,
    INFO_MENU_VERSION,
    ALERT_BUTTON_OK,
    ALERT_BUTTON_COMPRIS,
    ALERT_BUTTON_YES,
    ALERT_BUTTON_NO,
    ALERT_BUTTON_CLOSE,
    ALERT_BUTTON_BACK_TO_MAIN_MENU,
    ALERT_BUTTON_VIDEO_LIFE,
    ALERT_BUTTON_VIDEO_KEY,
    ALERT_SHORTAGE_WATCH_VIDEO,
    ALERT_SHORTAGE_VIDEO_OFFER_LIFE,
    ALERT_SHORTAGE_VIDEO_OFFER_KEY,
    ALERT_SHORTAGE_VIDEO_OFFER_BONUS,
    ALERT_ADS_NO_VIDEO,
    ALERT_ADS_LOAD_ERROR,
    ADS_CLIP_TITLE,
    ADS_CLIP_COUNTDOWN,
    ADS_CLIP_DONE,
    ADS_CLIP_CLOSE_HINT,
    ADS_CLIP_BRAND,
    ADS_CLIP_SLOGAN,
    FTUE_SKIP_BUTTON,
    FTUE_CONTINUE_BUTTON,
    FTUE_ALERT_QUIT,
    FTUE_ALERT_FINISHED,
    FTUE_STEP_GAME_PLAY_SCORE_BAR,
    FTUE_STEP_GLOBAL_SCORE_BAR,
    FTUE_STEP_KEY,
    FTUE_STEP_CLUE_BONUS,
    FTUE_STEP_LETTER_BONUS,
    FTUE_STEP_RESET_CLUE_GAME_PLAY_SCORE_BAR,
    FTUE_STEP_CLUE_GAME_PLAY_TIMER,
    FTUE_STEP_CLUE_SECRET_WORD,
    NOTIFICATION_FULL_LIVES_TITLE,
    NOTIFICATION_FULL_LIVES_BODY,
};

// Parameters a screen sets on one text alone; they do not go through TranslationManager.
inline constexpr std::array<std::string_view, 12> LOCAL_PARAMETERS{
    "ROUND TYPE",     "GOAL LABEL", "BONUS TYPE", "AMOUNT", "SECRET WORD", "RANK",
    "UNLOCKED LEVEL", "USER ID",    "VERSION",    "MODEL",  "OS",          "SECONDS",
};

} // namespace tavik::terms

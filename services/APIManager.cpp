/*
 * Turns game events into form posts to the server. An event method checks that a manager exists,
 * takes the common fields from GetBaseForm, adds its own and hands the form to SendRequest;
 * several then report a resource flow to analytics as well. StartRoundEvent draws the round id
 * that UseBonusEvent and EndGameEvent send afterwards, so it has to run first in a round. The
 * bonus and help counts come from the registered usage source at the moment the round ends.
 */
#include "services/APIManager.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/WallClock.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/browser/WebBrowser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "progression/UserId.h"
#include "services/EndValue.h"
#include "services/LoginValue.h"
#include "services/RessourceSolde.h"
#include "services/RoundUsageSource.h"
#include "services/SecretWordProposition.h"
#include "services/StartValue.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace tavik {
namespace {

constexpr const char* NB_LOGIN_KEY = prefs::NB_LOGIN;

// Compact, keys in declaration order; a broken UTF-8 sequence in a typed answer is replaced
// rather than costing the report.
template <typename Value>
std::string CompactJson(const Value& value) {
    // The ordered type keeps the keys as they were inserted, where the plain json type would sort
    // them by name. In the dump, -1 means no line breaks or indentation and false leaves non-ASCII
    // letters as UTF-8.
    const nlohmann::ordered_json json = value;
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// "yyyy-MM-dd HH:mm:ss" in local time.
std::string LocalDateTime() {
    using namespace std::chrono;
    const WallClock& clock = Services::Get().Wall();
    const auto utc = clock.NowUtc();
    // The offset is asked for this very instant, so it can follow a change such as daylight saving
    // time.
    const auto local = utc + clock.LocalOffset(utc);
    // Rounding down to whole days leaves a remainder of less than 24 hours. A local time of 90061
    // seconds gives day 1 and 3661 seconds, printed as 01:01:01.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), long(time.seconds().count()));
    return text;
}

// The direction is carried by the flow, so callers pass the amount without a sign. Without an
// analytics service nothing is reported.
void ReportFlow(ResourceFlow flow, const std::string& currency, int amount,
                const std::string& item) {
    if (AnalyticsService* analytics = Services::Get().analytics) {
        analytics->ResourceEvent(flow, currency, static_cast<float>(amount), item, item);
    }
}

} // namespace

APIManager::APIManager(std::string url, std::string feedbackUrl)
    : URL(std::move(url)), feedbackFormUrl(std::move(feedbackUrl)) {
    // The newest manager takes over. The destructor clears the pointer only if it still points to
    // the manager being destroyed, so an older one going away does not unregister its successor.
    instance = this;
    if (URL.empty()) {
        Log::Info("Event reporting is off: no game server address is set");
    }
}

APIManager::~APIManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

HttpFields APIManager::GetBaseForm(const std::string& eventType) {
    HttpFields form;
    // Without a progression record the field is left out rather than sent empty.
    if (const ProgressionDatas* progression = LevelsLoader::ProgressionSave()) {
        form.emplace_back("user", progression->userId);
    }
    form.emplace_back("datecreated", LocalDateTime());
    form.emplace_back("event", eventType);
    return form;
}

// Uses the instance without checking it, so callers must have done so. With no address or no HTTP
// client the form is dropped without a log line.
void APIManager::SendRequest(HttpFields form, const std::string& eventType) {
    HttpClient* http = Services::Get().http;
    if (instance->URL.empty() || http == nullptr) {
        return;
    }
    // A refused request (too many in flight) is logged by the client and lost.
    http->Send({HttpMethod::PostForm, instance->URL, {}, std::move(form)},
               [eventType](const HttpResponse& response) {
                   // The answer can arrive after the services have been taken down. The callback
                   // holds its own copy of the event type and nothing of the manager, so it does
                   // not depend on the manager still existing.
                   if (!Services::Installed()) {
                       return;
                   }
                   // Comes before the success check, so failed requests reach analytics too, with
                   // whatever body they have.
                   if (AnalyticsService* analytics = Services::Get().analytics) {
                       analytics->CustomEvent(
                           "ServerAnswer", {{"EventType", eventType}, {"response", response.body}});
                   }
                   if (!response.succeeded) {
                       Log::Error("Error during event \"" + eventType + "\":" + response.error);
                   }
               });
}

// Counts the start, may open the feedback page, then sends the login and the resource balance. A
// repeated call on the same manager returns at once.
void APIManager::LoginEvent() {
    if (instance == nullptr || instance->logged) {
        return;
    }
    PreferenceStore& store = Services::Get().Store();
    bool reachedTwo = false;
    // The first start stores 1. Later starts add one only if the tutorial has ended: the next such
    // start gives 2 and sets reachedTwo, the one after gives 3 and does not.
    if (!store.HasKey(NB_LOGIN_KEY)) {
        Log::Info("Creating key NbLogin");
        store.SetInt(NB_LOGIN_KEY, 1);
    } else if (PlayerManager::HasEndedTuto()) {
        Log::Info("Incrementing key NbLogin");
        store.SetInt(NB_LOGIN_KEY, store.GetInt(NB_LOGIN_KEY) + 1);
        reachedTwo = store.GetInt(NB_LOGIN_KEY) == 2;
    }
    Log::Info("NbLogin Key value " + std::to_string(store.GetInt(NB_LOGIN_KEY)));
    // Only in the run that brings the count to 2: a replayed tutorial holds the count at 2 and
    // must not invite again at every start.
    if (reachedTwo && !instance->feedbackFormUrl.empty()) {
        if (WebBrowser* browser = Services::Get().browser) {
            browser->OpenPage({instance->feedbackFormUrl, "Vos retours et suggestions", "Retour",
                               "#42B7E3", "#FFFFFF", false});
        }
    }
    // Set before the request goes out, so a failed login is not sent again, and set even when
    // reporting is off.
    instance->logged = true;

    HttpFields form = GetBaseForm("log");
    const DeviceInfo* device = Services::Get().device;
    // Without device information the three device fields are empty, but the build number is still
    // sent.
    const LoginValue value = device != nullptr
                                 ? LoginValue(device->OperatingSystem(), device->Model(),
                                              device->UniqueIdentifier(), bundleVersion)
                                 : LoginValue("", "", "", bundleVersion);
    form.emplace_back("value", CompactJson(value));
    SendRequest(std::move(form), "log");
    SoldeEvent();
}

void APIManager::SoldeEvent() {
    // With reporting off the counts are not even read: a first read has side effects.
    if (instance == nullptr || instance->URL.empty() || PlayerManager::instance == nullptr) {
        return;
    }
    PlayerManager& player = *PlayerManager::instance;
    HttpFields form = GetBaseForm("ressource_solde");
    // Read one at a time into locals: as constructor arguments their order would be unspecified,
    // which matters for reads with side effects.
    const int key = player.RemainingKey();
    const int life = player.RemainingLife();
    const int bonus = player.RemainingBonus();
    form.emplace_back("value", CompactJson(RessourceSolde(key, life, bonus)));
    SendRequest(std::move(form), "ressource_solde");
}

void APIManager::StartRoundEvent(int numLevel, const std::string& wordToGuess,
                                 const std::string& type) {
    if (instance == nullptr) {
        return;
    }
    // Replaced at each round start, before the form is built, so the start event already carries
    // the new id.
    instance->roundHash = UserId::RandomLetters(15);
    HttpFields form = GetBaseForm("start_game");
    form.emplace_back("value",
                      CompactJson(StartValue(numLevel, wordToGuess, type, instance->roundHash)));
    SendRequest(std::move(form), "start_game");
}

void APIManager::UseBonusEvent(const std::string& name) {
    if (instance == nullptr) {
        return;
    }
    HttpFields form = GetBaseForm("bonus_use");
    form.emplace_back("value", name);
    form.emplace_back("origin", instance->roundHash);
    SendRequest(std::move(form), "bonus_use");
    ReportFlow(ResourceFlow::Sink, "bonus", 1, "game");
}

void APIManager::BonusEvent(int amount, const std::string& from) {
    if (instance == nullptr) {
        return;
    }
    HttpFields form = GetBaseForm("bonus_obtain");
    form.emplace_back("value", std::to_string(amount));
    form.emplace_back("origin", from);
    SendRequest(std::move(form), "bonus_obtain");
    ReportFlow(ResourceFlow::Source, "bonus", amount, from);
}

void APIManager::EndGameEvent(int win, int pointsPercent, const std::string& proposition) {
    if (instance == nullptr) {
        return;
    }
    // With no source registered both counts are sent as 0, so the round screen must still be
    // registered when this is called.
    const RoundUsageSource* usage = instance->roundUsage;
    const int bonusUsed = usage != nullptr ? usage->BonusUsedDuringGameplay() : 0;
    const int helpUsed = usage != nullptr ? usage->NbHelpUsedDuringGameplay() : 0;
    HttpFields form = GetBaseForm("end_game");
    form.emplace_back("value", CompactJson(EndValue(win, instance->roundHash, bonusUsed, helpUsed,
                                                    pointsPercent, proposition)));
    SendRequest(std::move(form), "end_game");
}

// The type serves both as the event name and as the analytics currency.
void APIManager::LifeKeyEvent(const std::string& type, const std::string& from, int amount) {
    if (instance == nullptr) {
        return;
    }
    HttpFields form = GetBaseForm(type);
    form.emplace_back("value", std::to_string(amount));
    form.emplace_back("origin", from);
    SendRequest(std::move(form), type);
    // The form keeps the sign while analytics gets a direction and a size: an amount of -1 is
    // posted as "-1" and reported as a sink of 1. Zero also takes the sink branch.
    if (amount > 0) {
        ReportFlow(ResourceFlow::Source, type, amount, from);
    } else {
        ReportFlow(ResourceFlow::Sink, type, std::abs(amount), from);
    }
}

void APIManager::SecretWordPropositionEvent(int niveau, int win, const std::string& proposition,
                                            int id) {
    if (instance == nullptr) {
        return;
    }
    HttpFields form = GetBaseForm("mot_secret");
    form.emplace_back("value", CompactJson(SecretWordProposition(niveau, win, proposition, id)));
    SendRequest(std::move(form), "mot_secret");
}

// What was won is sent in its own field and doubles as the currency of the analytics flow.
void APIManager::RoueEvent(const std::string& gain, int amount) {
    if (instance == nullptr) {
        return;
    }
    HttpFields form = GetBaseForm("roue_chance");
    form.emplace_back("gain", gain);
    form.emplace_back("value", std::to_string(amount));
    SendRequest(std::move(form), "roue_chance");
    ReportFlow(ResourceFlow::Source, gain, amount, "roue_chance");
}

std::string APIManager::GenerateUserId() {
    return UserId::Generate();
}

} // namespace tavik

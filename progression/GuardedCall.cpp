/*
 * Turns a caught failure into one text, then sends that text to the log and, when there is one, to
 * the analytics service. The template in the header catches the failure and calls FailureTypeName
 * and Report, which builds the text with FailureReport.
 */
#include "progression/GuardedCall.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/analytics/AnalyticsService.h"
#include "progression/GameFailure.h"
#include "progression/PlayerManager.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace tavik {
namespace {

// Suspects id = 7 and level without a value give "Suspect(s) : ", then "id : 7, " and "level :
// null." each ending its own line.
std::string SuspectsText(const Suspects& suspects) {
    if (suspects.empty()) {
        return "";
    }
    std::string text = "Suspect(s) : ";
    for (std::size_t i = 0; i < suspects.size(); ++i) {
        const auto& [name, value] = suspects[i];
        text += name + " : " + value.value_or("null");
        text += i + 1 < suspects.size() ? ", " : ".";
        text += "\n";
    }
    return text;
}

} // namespace

std::string GuardedCall::FailureReport(const std::string& functionName, const std::string& typeName,
                                       const std::string& message, const Suspects& suspects) {
    return functionName + ": " + typeName + " renvoyé (" + typeName + ": " + message +
           ").\nHasEndedTuto : " + (PlayerManager::HasEndedTuto() ? "True" : "False") + "\n" +
           SuspectsText(suspects);
}

std::string GuardedCall::FailureTypeName(const std::exception& failure) {
    // The game's own failures name themselves; other exceptions go through the C++ runtime's type
    // name below.
    if (const auto* ours = dynamic_cast<const GameFailure*>(&failure)) {
        return ours->TypeName();
    }
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. When demangling
    // fails, the raw type name is reported.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(failure).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(failure).name();
}

void GuardedCall::Report(const std::string& functionName, const std::string& typeName,
                         const std::string& message, const Suspects& suspects) {
    const auto report = FailureReport(functionName, typeName, message, suspects);
    Log::Error(report);
    if (auto* analytics = Services::Get().analytics) {
        analytics->ErrorEvent(ErrorSeverity::Info, report);
    }
}

} // namespace tavik

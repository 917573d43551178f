/*
 * Reads a JSON object of texts into a map from term to text and answers look-ups on it. Load reads
 * the file's bytes and passes them to Parse, which watches the keys for repeats while the library
 * parses, then copies the string entries into the table. Problems are logged under the source's
 * name, and a syntax error or a root that is not an object gives an empty table.
 */
#include "platform/i18n/TextTable.h"

#include "platform/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace tavik {
namespace {

constexpr std::string_view LOG_PREFIX = "[TextTable] ";

// nlohmann's messages start with an exception id ("[json.exception.parse_error.101] ") that
// means nothing to whoever fixes the file; the rest already says where and what.
std::string WithoutExceptionId(const std::string& message) {
    // A message without "] " is returned whole; otherwise the cut falls after the first one, so
    // later brackets in the text survive.
    const auto end = message.find("] ");
    return end == std::string::npos ? message : message.substr(end + 2);
}

void ReportProblem(const std::string& sourceName, const std::string& problem) {
    Log::Error(std::string(LOG_PREFIX) + sourceName + ": " + problem);
}

} // namespace

TextTable TextTable::Parse(std::string_view document, const std::string& sourceName) {
    using nlohmann::json;
    std::set<std::string, std::less<>> seenTerms;
    std::set<std::string, std::less<>> repeatedTerms;
    // The parsed object keeps only the last text of a repeated term, so repeats are caught while
    // parsing.
    const auto watchTerms = [&](int depth, json::parse_event_t event, json& value) {
        // Keys of the outermost object arrive at depth 1. Keys of nested objects come deeper and
        // are ignored, since they are not terms.
        if (event == json::parse_event_t::key && depth == 1 && value.is_string()) {
            const auto& term = value.get_ref<const std::string&>();
            if (!seenTerms.insert(term).second) {
                repeatedTerms.insert(term);
            }
        }
        // Returning true keeps the value in the parsed result; false would make the parser discard
        // it.
        return true;
    };

    json parsed;
    try {
        parsed = json::parse(document.begin(), document.end(), watchTerms);
    } catch (const json::parse_error& error) {
        ReportProblem(sourceName, WithoutExceptionId(error.what()) +
                                      " (no text is loaded: every term shows its name)");
        return {};
    }
    // An array or a bare number is valid JSON and gets past the parser, so the root's type needs
    // its own check.
    if (!parsed.is_object()) {
        ReportProblem(sourceName, std::string("the table must be a JSON object of term to text, "
                                              "found ") +
                                      parsed.type_name() + " (no text is loaded)");
        return {};
    }

    TextTable table;
    for (const auto& [term, text] : parsed.items()) {
        if (repeatedTerms.contains(term)) {
            ReportProblem(sourceName,
                          "term \"" + term + "\" is given more than once: the last text is kept");
        }
        if (!text.is_string()) {
            ReportProblem(sourceName, "term \"" + term + "\" skipped: its text is " +
                                          text.type_name() + ", not a string");
            // One bad entry costs only itself; the terms after it are still loaded.
            continue;
        }
        table.Set(term, text.get<std::string>());
    }
    return table;
}

TextTable TextTable::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ReportProblem(path, "cannot be read (no text is loaded: every term shows its name)");
        return {};
    }
    std::ostringstream contents;
    // An empty file leaves contents empty, and Parse then reports it as a syntax error.
    contents << file.rdbuf();
    return Parse(contents.str(), path);
}

const std::string* TextTable::Find(std::string_view term) const {
    // The map's transparent comparison accepts the string_view directly, without building a
    // temporary string. The pointer returned refers to the stored text, so it must not be used
    // once the table is destroyed.
    const auto found = texts.find(term);
    return found == texts.end() ? nullptr : &found->second;
}

void TextTable::Set(std::string term, std::string text) {
    texts.insert_or_assign(std::move(term), std::move(text));
}

std::vector<std::string> TextTable::Terms() const {
    std::vector<std::string> terms;
    terms.reserve(texts.size());
    // The order is that of the map, which compares bytes: "Z" comes before "a", and accented
    // letters follow the ASCII ones.
    for (const auto& entry : texts) {
        terms.push_back(entry.first);
    }
    return terms;
}

} // namespace tavik

/*
 * Turns a document, given as a path or as text, into a typed content record. The Read methods load
 * the text through ReadText and then share ParseDocument with the Parse methods. Each failure
 * returns an empty optional and puts the path or name before the reason in error, which is left
 * untouched on success.
 */
#include "content/ContentReader.h"

#include "platform/JsonNumbers.h"
#include "platform/RegularFile.h"

namespace tavik {
namespace {

// The range check runs before the conversion because the JSON library narrows a number without
// complaint: 4294967297 would arrive in a 32-bit int as 1. The catch covers both the parsing and
// the conversion to Document, while other exceptions, such as running out of memory, pass on to
// the caller.
template <typename Document>
std::optional<Document> ParseDocument(const std::string& text, const std::string& name,
                                      std::string& error) {
    try {
        const auto json = nlohmann::json::parse(text);
        // Every number of the content lands in a 32-bit integer; one past that range cannot.
        if (auto fault = FindNumberPastInt32(json)) {
            error = name + ": " + *fault;
            return std::nullopt;
        }
        return json.get<Document>();
    } catch (const nlohmann::json::exception& failure) {
        error = name + ": " + failure.what();
        return std::nullopt;
    }
}

template <typename Document>
std::optional<Document> ReadDocument(const std::string& path, std::string& error) {
    const auto text = ContentReader::ReadText(path, error);
    if (!text) {
        return std::nullopt;
    }
    return ParseDocument<Document>(*text, path, error);
}

} // namespace

std::optional<std::string> ContentReader::ReadText(const std::string& path, std::string& error) {
    std::string reason;
    // The limit is handed to the file read itself, so an oversized file is refused there, before
    // parsing.
    auto text = ReadRegularFile(path, reason, {.maxBytes = MAX_DOCUMENT_BYTES});
    if (!text) {
        error = path + ": " + reason;
    }
    return text;
}

std::optional<LevelDesign> ContentReader::ReadLevelDesign(const std::string& path,
                                                          std::string& error) {
    return ReadDocument<LevelDesign>(path, error);
}

std::optional<Database> ContentReader::ReadDatabase(const std::string& path, std::string& error) {
    return ReadDocument<Database>(path, error);
}

std::optional<LevelDesign> ContentReader::ParseLevelDesign(const std::string& text,
                                                           const std::string& name,
                                                           std::string& error) {
    return ParseDocument<LevelDesign>(text, name, error);
}

std::optional<Database> ContentReader::ParseDatabase(const std::string& text,
                                                     const std::string& name, std::string& error) {
    return ParseDocument<Database>(text, name, error);
}

} // namespace tavik

#include "content/ContentReader.h"

#include "platform/RegularFile.h"

namespace tavik {
namespace {

template <typename Document>
std::optional<Document> ReadDocument(const std::string& path, std::string& error) {
    const auto text = ContentReader::ReadText(path, error);
    if (!text) {
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text).get<Document>();
    } catch (const nlohmann::json::exception& failure) {
        error = path + ": " + failure.what();
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> ContentReader::ReadText(const std::string& path, std::string& error) {
    std::string reason;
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

} // namespace tavik

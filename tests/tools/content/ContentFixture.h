#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tavik::contenttool {

// A small content that passes every check: two standard levels of three quiz and three clue rounds
// drawing from a bank just large enough, and a tutorial level shaped as its scripts expect. Tests
// break one thing in it and look for the report.
struct ContentFixture {
    nlohmann::json sequences;
    nlohmann::json database;
    nlohmann::json ftue;
    // When set, written instead of the JSON documents above.
    std::string sequencesText{};
    std::string databaseText{};
    std::string ftueText{};

    static ContentFixture Valid();

    // Writes the documents to DIR/Tavik.
    void Write(const std::filesystem::path& dir) const;
};

// A fresh folder under the system's temporary folder, removed with its content on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace tavik::contenttool

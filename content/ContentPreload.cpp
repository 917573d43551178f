/*
 * Reads a content folder's three documents in turn into one Documents value, stopping at the first
 * failure, and runs that same read on a worker thread. Until the worker ends, documents belongs to
 * it alone. Take joins the thread before moving the result out.
 */
#include "content/ContentPreload.h"

#include "content/ContentReader.h"
#include "content/LevelsLoader.h"

#include <filesystem>

namespace tavik {
namespace {

std::string Join(const std::string& folder, const char* document) {
    return (std::filesystem::path(folder) / document).string();
}

} // namespace

ContentPreload::Documents ContentPreload::Read(const std::string& contentFolder) {
    Documents read;
    auto sequences = ContentReader::ReadLevelDesign(
        Join(contentFolder, LevelsLoader::SEQUENCES_DOCUMENT), read.error);
    if (!sequences) {
        return read;
    }
    read.standard = std::move(*sequences);
    auto database = ContentReader::ReadDatabase(
        Join(contentFolder, LevelsLoader::DATABASE_DOCUMENT), read.error);
    if (!database) {
        return read;
    }
    // This has to follow the move into standard above, which would otherwise overwrite the
    // question bank.
    read.standard.database = std::move(*database);
    auto tutorial = ContentReader::ReadLevelDesign(Join(contentFolder, LevelsLoader::FTUE_DOCUMENT),
                                                   read.error);
    if (!tutorial) {
        return read;
    }
    read.tutorial = std::move(*tutorial);
    return read;
}

ContentPreload::ContentPreload(std::string contentFolder)
    : folder(std::move(contentFolder)), worker([this] {
          // An exception that left the thread's function would end the program, so it becomes an
          // error text.
          try {
              documents = Read(folder);
          } catch (const std::exception& failure) {
              // Out of memory for a huge document: the start-up says so as for any other fault.
              documents = {};
              documents.error = folder + ": " + failure.what();
          }
          // Comes last because the release store publishes documents to a thread that sees true in
          // Ready.
          ready.store(true, std::memory_order_release);
      }) {}

ContentPreload::~ContentPreload() {
    Wait();
}

void ContentPreload::Wait() {
    // A joined thread is no longer joinable, so the destructor may wait again after Take.
    if (worker.joinable()) {
        worker.join();
    }
}

ContentPreload::Documents ContentPreload::Take() {
    Wait();
    return std::move(documents);
}

} // namespace tavik

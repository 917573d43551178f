#pragma once

#include "content/LevelDesign.h"

#include <atomic>
#include <string>
#include <thread>

namespace tavik {

// The three content documents of a folder, read and decoded on a worker thread from the moment
// the loading screen opens, so that its waits cover the work whatever the content's size and no
// frame of the main thread does it. The content is handed over only once the worker has ended.
class ContentPreload {
public:
    // What a folder's documents give: the standard content (with its question bank) and the
    // tutorial content, or the reason the first document that failed could not be read.
    struct Documents {
        LevelDesign standard;
        LevelDesign tutorial;
        std::string error;
    };

    // Reads the documents on the calling thread: sequences, then the database, then the tutorial.
    static Documents Read(const std::string& contentFolder);

    // Starts reading contentFolder on a worker.
    explicit ContentPreload(std::string contentFolder);
    // Waits for the worker.
    ~ContentPreload();
    ContentPreload(const ContentPreload&) = delete;
    ContentPreload& operator=(const ContentPreload&) = delete;

    const std::string& Folder() const { return folder; }
    // True once the worker has ended: Take then returns at once.
    bool Ready() const { return ready.load(std::memory_order_acquire); }
    // Once Ready: why the content cannot be used, or "" when it is whole.
    const std::string& Error() const { return documents.error; }
    // Blocks until the worker has ended.
    void Wait();
    // The documents, waiting for the worker if it is still reading. Once only: the documents move
    // out.
    Documents Take();

private:
    std::string folder;
    Documents documents;
    std::atomic<bool> ready = false;
    // Last: the worker starts once what it fills is made.
    std::thread worker;
};

} // namespace tavik

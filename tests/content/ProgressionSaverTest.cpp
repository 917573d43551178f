/*
 * Checks that saving a progression in the background never lets an older record replace a newer
 * one. The saver is given a function for starting threads, and the fixture's version only queues
 * the two callbacks, so each test decides when they run. The worker turns the record into text;
 * the completion writes that text to the store, flushes it and logs the result. SaveNow does the
 * whole save within the call and shares the same ordering with the background saves.
 */
#include "content/ProgressionSaver.h"

#include "platform/LogCapture.h"
#include "progression/PreferenceKeys.h"
#include "tests/support/TestServices.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Background saves whose workers and completions the test runs by hand, in any order.
class ProgressionSaverTest : public ::testing::Test {
protected:
    // One background save. Its index in pending is the order of the SaveInBackground calls, which
    // the tests use to pick a save.
    struct Pending {
        std::function<void()> work;
        std::function<void()> completion;
    };

    // The stock tells records apart: comparing the stored text with a serialised Record(n) shows
    // which save won.
    ProgressionDatas Record(int stock) {
        ProgressionDatas record;
        record.bonusesTotalCount = stock;
        record.userId = "player";
        return record;
    }

    std::string Stored() const { return services.store.GetString(prefs::PLAYER_PROGRESSION_SAVE); }

    int SavesDone() const {
        const auto lines = log.Texts(LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), "Save done."));
    }

    testing::TestServices services;
    LogCapture log;
    std::mutex lock;
    std::vector<Pending> pending;
    // The callback captures this and fills pending, and the saver is given lock, so both are
    // declared before the saver and outlive it.
    ProgressionSaver saver{lock, [this](std::function<void()> work, std::function<void()> done) {
                               pending.push_back({std::move(work), std::move(done)});
                           }};
};

TEST_F(ProgressionSaverTest, ACompletionRunsOnlyAfterItsWorker) {
    saver.SaveInBackground(Record(3));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_FALSE(services.store.HasKey(prefs::PLAYER_PROGRESSION_SAVE));
    pending[0].work();
    // The worker leaves the store alone; the key appears only once the completion has run.
    EXPECT_FALSE(services.store.HasKey(prefs::PLAYER_PROGRESSION_SAVE));
    pending[0].completion();
    EXPECT_EQ(Stored(), ProgressionSaver::Serialise(Record(3)));
    EXPECT_EQ(saver.CurrentSaveJSON(), Stored());
    EXPECT_EQ(services.store.FlushCount(), 1);
    EXPECT_EQ(SavesDone(), 1);
}

struct OrderCase {
    const char* name;
    std::vector<std::pair<int, bool>> steps; // (save, true = worker / false = completion)
};

// The base fixture is not parameterised, so the parameter interface is added here and the plain
// tests can go on using the base.
class SavesOutOfOrder : public ProgressionSaverTest,
                        public ::testing::WithParamInterface<OrderCase> {};

// Whatever order the workers and completions come in, the newer record stays stored.
TEST_P(SavesOutOfOrder, NeverStoreAnOlderRecordOverANewerOne) {
    saver.SaveInBackground(Record(1));
    saver.SaveInBackground(Record(2));
    for (const auto& [save, worker] : GetParam().steps) {
        // Save 0 holds Record(1) and save 1 holds Record(2). A case must list a save's worker
        // before its completion, since the completion needs the worker's text.
        worker ? pending[save].work() : pending[save].completion();
    }
    EXPECT_EQ(Stored(), ProgressionSaver::Serialise(Record(2)));
    EXPECT_EQ(saver.CurrentSaveJSON(), Stored());
}

// In NewerCompletionFirst both texts are ready and save 1 is stored, so the completion of save 0
// must drop its text. In NewerWorkerFirst save 0 is not even serialised until save 1 has finished.
// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Orders, SavesOutOfOrder,
    ::testing::Values(OrderCase{"InOrder", {{0, true}, {0, false}, {1, true}, {1, false}}},
                      OrderCase{"NewerWorkerFirst", {{1, true}, {1, false}, {0, true}, {0, false}}},
                      OrderCase{"NewerCompletionFirst",
                                {{0, true}, {1, true}, {1, false}, {0, false}}},
                      OrderCase{"OlderWorkerLast", {{1, true}, {0, true}, {1, false}, {0, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressionSaverTest, TheWorkerSerialisesTheRecordAsItWasWhenSaved) {
    auto record = Record(5);
    // The saver must copy the record during this call. If it kept a reference, the worker would
    // serialise a stock of 99 and forty levels.
    saver.SaveInBackground(record);
    record.bonusesTotalCount = 99; // the main thread goes on changing the record
    record.sequencesDatas.resize(40);
    pending[0].work();
    pending[0].completion();
    EXPECT_EQ(Stored(), ProgressionSaver::Serialise(Record(5)));
}

TEST_F(ProgressionSaverTest, AFailedSerialisationIsLoggedAndKeepsTheLastText) {
    saver.SaveInBackground(Record(1));
    pending[0].work();
    pending[0].completion();
    auto broken = Record(2);
    broken.userId = "\xff\xfe"; // not UTF-8: JSON cannot hold it
    saver.SaveInBackground(broken);
    pending[1].work();
    pending[1].completion();
    EXPECT_EQ(Stored(), ProgressionSaver::Serialise(Record(1)));
    // The log is checked before SaveNow is called, so these counts cover the background saves
    // alone. The single "Save done." comes from the first save.
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("UTF-8"), std::string::npos);
    EXPECT_EQ(SavesDone(), 1);
    EXPECT_FALSE(saver.SaveNow(broken));
}

TEST_F(ProgressionSaverTest, ARefusedFlushIsNotReportedAsDone) {
    services.store.SetFlushFails(true);
    saver.SaveInBackground(Record(1));
    pending[0].work();
    pending[0].completion();
    EXPECT_EQ(SavesDone(), 0);
    EXPECT_FALSE(saver.SaveNow(Record(2)));
    services.store.SetFlushFails(false);
    // A failed flush does not stick: once the store accepts flushes again, the next save succeeds.
    EXPECT_TRUE(saver.SaveNow(Record(3)));
    EXPECT_EQ(Stored(), ProgressionSaver::Serialise(Record(3)));
}

TEST_F(ProgressionSaverTest, ASaveAtOnceOutranksBackgroundSavesStillRunning) {
    saver.SaveInBackground(Record(1));
    EXPECT_TRUE(saver.SaveNow(Record(2)));
    // This worker starts after SaveNow has returned, yet its save was requested earlier. The order
    // of the requests decides, so Record(1) is dropped.
    pending[0].work();
    pending[0].completion();
    EXPECT_EQ(Stored(), ProgressionSaver::Serialise(Record(2)));
}

TEST_F(ProgressionSaverTest, UnreadableTextsAreRefusedWithAReason) {
    // The first two texts are not complete JSON, the next two are valid JSON but not objects, and
    // the last two hold a known key with the wrong type.
    for (const char* text :
         {"", "{", "null", "[1, 2]", R"({"sequencesDatas": 3})", R"({"userId": 12})"}) {
        std::string error;
        EXPECT_FALSE(ProgressionSaver::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    const auto record = ProgressionSaver::Parse(ProgressionSaver::Serialise(Record(4)), error);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, Record(4));
}

} // namespace
} // namespace tavik

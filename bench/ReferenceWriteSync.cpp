// The reference of a save: the bytes of an 80 KB record written to a file with write() and made
// durable with fdatasync(), over 1000 writes: the median and the 99th percentile, in
// microseconds, as BackgroundSave reports the main thread's part of a save.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr int WRITES = 1000;
constexpr std::size_t RECORD_BYTES = 80 * 1024;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void BM_WriteAndSync(benchmark::State& state) {
    const auto file =
        std::filesystem::temp_directory_path() / ("tavik-bench-write-" + std::to_string(getpid()));
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        state.SkipWithError("cannot make the file");
        return;
    }
    std::string bytes(RECORD_BYTES, 'r');
    std::vector<double> costs;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        costs.clear();
        for (int i = 0; i < WRITES; ++i) {
            bytes[i % RECORD_BYTES] = static_cast<char>('a' + i % 26);
            const auto start = Clock::now();
            const bool written =
                pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
                fdatasync(fd) == 0;
            costs.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            if (!written) {
                state.SkipWithError("write or fdatasync failed");
                break;
            }
        }
    }
    close(fd);
    std::filesystem::remove(file);
    if (!costs.empty()) {
        state.counters["p50_us"] = Percentile(costs, 0.5);
        state.counters["p99_us"] = Percentile(costs, 0.99);
    }
}
BENCHMARK(BM_WriteAndSync)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik

// What the start-up checks of the saved data add to a start: the whole
// check of a sound file (header, quick_check, version, schema) and its
// quick_check alone, on a copy of the packaged database; and the last good
// copy written after a settlement.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "dbaccess/DatabaseFileCheck.h"
#include "dbaccess/DatabaseStartup.h"
#include "dbaccess/LastGoodCopy.h"

namespace {

namespace fs = std::filesystem;

// A private folder holding a copy of the packaged file, removed at the end.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "lumora-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
        fs::copy_file(LUMORA_BENCH_PACKAGED_DB, working(), fs::copy_options::overwrite_existing);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path working() const { return path / "LUMORA.sqlite"; }
    fs::path path;
};

void BM_StartupCheckOfASoundFile(benchmark::State& state) {
    const Folder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            lumora::prepareWorkingDatabase(folder.working(), LUMORA_BENCH_PACKAGED_DB, "x").usable);
    }
}

void BM_QuickCheckOfASoundFile(benchmark::State& state) {
    const Folder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumora::checkDatabaseFile(folder.working(), INT_MAX).sound());
    }
}

void BM_LastGoodCopy(benchmark::State& state) {
    const Folder folder;
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.working().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lumora::writeLastGoodCopy(db, folder.working(), error));
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_StartupCheckOfASoundFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickCheckOfASoundFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastGoodCopy)->Unit(benchmark::kMillisecond);

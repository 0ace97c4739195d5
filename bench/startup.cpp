// Start-up of the real game: `dentist --headless --frames 1` as its own process, from exec to
// exit (the dynamic linker, registration, the boot scene and one drawn frame). Targets: under
// 45 ms and under 40 MiB. Counters: msWall (per run) and maxRssMiB (the largest run).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_StartupOneFrame(benchmark::State& state) {
    std::string app = DENTIST_APP_PATH;
    std::vector<std::string> args{app, "--headless", "--frames", "1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, DENTIST_SOURCE_DIR);
    double wall = 0.0, maxRss = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, app.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not exit cleanly");
            break;
        }
        maxRss = std::max(maxRss, static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["msWall"] = 1000.0 * wall / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["maxRssMiB"] = maxRss;
}
BENCHMARK(BM_StartupOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

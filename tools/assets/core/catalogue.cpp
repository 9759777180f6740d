/*
 * Collects named jobs and runs the chosen ones on a pool of threads. Each thread takes the next
 * index from a shared counter until none is left, so a long job holds up only its own thread. A
 * job that throws a standard exception is reported and makes the run fail, but the others still go
 * on.
 */
#include "core/catalogue.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace qv::art {
namespace {

// One line that is rewritten on a terminal; a line for each quarter in a log.
void showProgress(std::size_t done, std::size_t total) {
    const bool terminal = isatty(STDOUT_FILENO);
    // Of 10 jobs, a log gets a line after the 3rd, 5th, 8th and 10th. `done` must be at least 1,
    // as `done - 1` is unsigned.
    if (!terminal && 4 * done / total == 4 * (done - 1) / total) return;
    fmt::print("Assets: {} of {}{}", done, total, terminal && done < total ? '\r' : '\n');
    std::fflush(stdout);
}

}  // namespace

void Catalogue::add(std::string name, std::function<void(Output&)> work) {
    jobs_.push_back({std::move(name), std::move(work)});
}

void Catalogue::picture(const std::string& name, int width, int height, std::function<void(Canvas&)> draw) {
    add(name + ".png", [name, width, height, draw = std::move(draw)](Output& output) {
        Canvas canvas(width, height);
        draw(canvas);
        output.writePng(name + ".png", canvas);
    });
}

bool Catalogue::run(Output& output, const std::string& only) const {
    std::vector<const Job*> chosen;
    for (const Job& job : jobs_)
        if (job.name.find(only) != std::string::npos) chosen.push_back(&job);
    if (chosen.empty() && !only.empty()) {
        fmt::print(stderr, "No job's name contains \"{}\"\n", only);
        return false;
    }

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    std::mutex progress;
    std::size_t done = 0;
    const auto work = [&] {
        // The increment is atomic, so no two threads get the same job.
        for (std::size_t i = next++; i < chosen.size(); i = next++) {
            try {
                chosen[i]->work(output);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", chosen[i]->name, error.what());
                succeeded = false;
            }
            // Guards `done` and keeps the printed counts in rising order; a failed job is counted
            // too.
            const std::lock_guard lock(progress);
            showProgress(++done, chosen.size());
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    return succeeded;
}

}  // namespace qv::art

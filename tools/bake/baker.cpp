/*
 * Plans one job per generator, runs the necessary ones in child processes and installs the content
 * folder together with the cached results. Parent and child share no memory after the fork: the
 * child leaves its work in the cache, and the parent learns of it through the exit status and a
 * new search. Planning ends before the first job starts, so a wrong name or an outdated baker
 * stops everything early.
 */
#include "bake/baker.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include "bake/bake_cache.h"
#include "bake/installer.h"
#include "bake/source_scanner.h"

namespace bake {
namespace {

using Clock = std::chrono::steady_clock;

// `entry` is the cache folder to install, empty if there is none. After a run it is looked up
// afresh.
struct Job {
    std::string name;
    BakeCache cache;
    std::optional<engine::Path> entry;
    bool mustRun = false;
    Clock::time_point started;
};

// Names must be unique because each one is also a cache folder, which two generators would
// otherwise share.
void CheckNames(const std::vector<Generator>& generators, const BakeOptions& options) {
    for (const Generator& generator : generators) {
        if (std::ranges::count(generators, generator.name, &Generator::name) > 1) {
            throw std::invalid_argument("Two generators are called " + generator.name + ".");
        }
    }
    for (const std::string& name : options.only) {
        if (std::ranges::count(generators, name, &Generator::name) == 0) {
            throw std::invalid_argument("There is no generator called " + name + ".");
        }
    }
}

Job PlanJob(const Generator& generator, SourceScanner& scanner, const BakeOptions& options) {
    const std::set<std::string> sources = scanner.SourcesOf(generator.source);
    Job job{generator.name,
            BakeCache(options.cacheFolder, generator, scanner.DigestOf(sources), options.projectFolder / "content")};
    job.entry = job.cache.Find();
    if (!options.only.empty() && std::ranges::count(options.only, generator.name) == 0) {
        // A generator left out by `only` is not run. It offers its current entry, else its most
        // recent one, else nothing.
        job.entry = job.entry ? job.entry : job.cache.FindLatest();
        return job;
    }

    job.mustRun = options.force || !job.entry;
    // Only a job about to run is checked; cached work can be installed by an older baker.
    if (job.mustRun && options.buildTime) {
        for (const std::string& source : sources) {
            if (std::filesystem::last_write_time(options.projectFolder / source) > *options.buildTime) {
                throw std::runtime_error(source + " is newer than the baker. Build it again.");
            }
        }
    }
    return job;
}

/// Each generator gets a process, so it has the engine's singletons to itself and a crash costs only its own work.
pid_t StartJob(Job& job, bool force) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    job.started = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("Cannot start a process for " + job.name + ".");
    }
    if (child > 0) {
        return child;
    }

    int status = 0;
    try {
        job.cache.Fill(force);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", job.name, error.what());
        status = 1;
    }
    // `_exit` skips the flushing of streams and the exit handlers inherited from the parent, so
    // output is flushed by hand.
    std::fflush(nullptr);
    ::_exit(status);
}

void FinishJob(Job& job, int status, BakeResult& result) {
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "{}: {}\n", job.name, ::strsignal(WTERMSIG(status)));
    }
    // A zero status means a normal exit without an exception. Even then the search can come up
    // empty, for instance if an input changed during the run, and the job counts as failed. A
    // failed job installs nothing, not even older work.
    job.entry = status == 0 ? job.cache.Find() : std::nullopt;
    ++result.generatorsRun;
    if (!job.entry) {
        result.failed.push_back(job.name);
    }
    fmt::print("  {} {} ({:.1f} s)\n", job.entry ? "baked" : "FAILED", job.name,
               std::chrono::duration<double>(Clock::now() - job.started).count());
    std::fflush(stdout);
}

void RunJobs(std::vector<Job>& jobs, const BakeOptions& options, BakeResult& result) {
    // Points into `jobs`, so that vector must not grow while children run.
    std::map<pid_t, Job*> running;
    const auto finishOne = [&] {
        int status = 0;
        // A process that is not in the map yields an empty handle and is ignored.
        if (const auto finished = running.extract(::wait(&status))) {
            FinishJob(*finished.mapped(), status, result);
        }
    };
    for (Job& job : jobs) {
        if (!job.mustRun) {
            continue;
        }
        // With a limit of 2, the third job waits for either of the first two to end. Limits below
        // 1 count as 1.
        while (std::ssize(running) >= std::max(options.jobs, 1)) {
            finishOne();
        }
        running[StartJob(job, options.force)] = &job;
    }
    while (!running.empty()) {
        finishOne();
    }
}

}  // namespace

BakeResult Bake(const std::vector<Generator>& generators, const BakeOptions& options) {
    CheckNames(generators, options);
    SourceScanner scanner(options.projectFolder);
    std::vector<Job> jobs;
    for (const Generator& generator : generators) {
        jobs.push_back(PlanJob(generator, scanner, options));
    }

    BakeResult result;
    RunJobs(jobs, options, result);

    Installer installer(options.dataFolder);
    installer.Add(options.projectFolder / "content");
    // Jobs that did not need to run are added as well, so the installer gets the full set of
    // results and not just the new ones.
    for (const Job& job : jobs) {
        if (job.entry) {
            installer.Add(*job.entry);
        }
    }
    result.filesChanged = installer.Install();
    return result;
}

}  // namespace bake

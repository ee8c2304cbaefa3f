/*
 * Builds the output folder step by step, running only what the ledger of the last build does not
 * show to be current. Jobs are planned first and then run in parallel, each worker touching only
 * the job that it took. What concerns several jobs follows on one thread: two writers of one file,
 * needed files that are not made, and leftovers to delete. Jobs without an error enter the new
 * ledger, so the others run again next time.
 */
#include "tools/assetc/core/Build.h"

#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Ledger.h"
#include "tools/assetc/core/SourceTree.h"
#include "tools/assetc/core/Step.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <ranges>
#include <thread>

namespace assetc {
namespace {

namespace fs = std::filesystem;

// The plan of one step and its outcome. `result` comes either from the last ledger or from `run`,
// and an empty `error` means success.
struct Job {
    std::string name;
    const Compiler* compiler;
    std::vector<std::string> sources;
    Ledger::Entry result;
    bool ran = false;
    std::string error;
};

std::vector<Job> planJobs(std::span<const Compiler> compilers, const SourceTree& tree)
{
    std::vector<Job> jobs;
    for (const Compiler& compiler : compilers) {
        // The compiler's index keeps names apart when two compilers take the same source:
        // "0:a.xml" and "1:a.xml".
        const std::string prefix = std::to_string(&compiler - compilers.data()) + ":";
        const std::vector<std::string> sources = tree.list(compiler.pattern);
        if (compiler.grouping == Grouping::EachFile) {
            for (const std::string& source : sources)
                jobs.push_back({prefix + source, &compiler, {source}});
        } else if (!sources.empty()) {
            jobs.push_back({prefix + compiler.pattern, &compiler, sources});
        }
    }
    return jobs;
}

// Every input must have its recorded fingerprint, while an output need only exist.
bool isCurrent(const Ledger::Entry& entry, const SourceTree& tree, const fs::path& folder)
{
    return std::ranges::all_of(entry.inputs,
                               [&](const auto& input) { return tree.fingerprint(input.first) == input.second; }) &&
           std::ranges::all_of(entry.outputs, [&](const auto& output) { return fs::exists(folder / output); });
}

void run(Job& job, const SourceTree& tree, const fs::path& folder)
{
    const std::string subject = job.compiler->grouping == Grouping::EachFile ? job.sources[0] : job.compiler->pattern;
    job.ran = true;
    // This runs on a worker thread, where an escaping exception would end the whole program, so
    // failures become text in the job.
    try {
        Step step(tree, job.sources);
        step.list(subject);
        job.compiler->compile(step);
        step.finish();
        job.result.inputs = step.inputs();
        job.result.needs = step.needs();
        // Files are written only once the compiler and `finish()` have succeeded, so a failed
        // compile leaves `result` empty and writes nothing.
        for (const auto& [path, bytes] : step.outputs()) {
            writeFile(folder / path, bytes);
            job.result.outputs.push_back(path);
        }
    } catch (const std::exception& error) {
        const std::string message = error.what();
        // A message such as "a.xml: bad" stays as it is when "a.xml" is a source; any other gets
        // the step's subject in front.
        const bool namesItsFile = !tree.list(message.substr(0, message.find(':'))).empty();
        job.error = namesItsFile ? message : subject + ": " + message;
    }
}

template <typename Work>
void forEachInParallel(std::vector<Job>& jobs, Work work)
{
    // Hands each index to just one worker, so jobs need no lock. It is declared before the workers
    // because they are joined when their vector is destroyed, and must not outlive it. That join
    // also means that all jobs are done on return.
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may give 0 when the number is unknown; one worker must still run.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < jobs.size(); index = next++)
                work(jobs[index]);
        });
    }
}

/// Gives each output its one writer; two steps that write the same file both fail.
std::map<std::string, Job*> claimOutputs(std::vector<Job>& jobs)
{
    // Points into `jobs`, which must not grow or move while the map is in use.
    std::map<std::string, Job*> writers;
    for (Job& job : jobs) {
        for (const std::string& output : job.result.outputs) {
            if (const auto [claim, isFirst] = writers.emplace(output, &job); !isFirst) {
                Job& other = *claim->second;
                // Both jobs get the same text, which the report then lists once.
                job.error = other.error = job.sources[0] + ": " + output + " is also made from " + other.sources[0];
            }
        }
    }
    return writers;
}

/// Whether a step or another build makes one of the files between "|".
bool isMade(std::string_view paths, const std::map<std::string, Job*>& writers,
            const std::vector<std::string>& madeElsewhere)
{
    for (const auto part : std::views::split(paths, '|')) {
        const std::string path(part.begin(), part.end());
        if (writers.contains(path) || std::ranges::count(madeElsewhere, path) > 0)
            return true;
    }
    return false;
}

/// Fails each step that needs a file that no step makes. After another mistake a missing file may be its consequence,
/// so then this waits for the next build.
void checkNeeds(std::vector<Job>& jobs, const std::map<std::string, Job*>& writers,
                const std::vector<std::string>& madeElsewhere)
{
    if (std::ranges::any_of(jobs, [](const Job& job) { return !job.error.empty(); }))
        return;
    // Covers steps that did not run too: their needs come from the ledger, and the file that they
    // need may no longer be made.
    for (Job& job : jobs) {
        for (const auto& [paths, mistake] : job.result.needs) {
            if (job.error.empty() && !isMade(paths, writers, madeElsewhere))
                job.error = mistake;
        }
    }
}

} // namespace

BuildReport build(std::span<const Compiler> compilers, const BuildOptions& options)
{
    fs::create_directories(options.outputFolder);
    // Needs the folder to exist, hence the creation above. The absolute form puts the ledger
    // beside the folder, even when the option is a relative path.
    const fs::path folder = fs::canonical(options.outputFolder);
    const std::string ledgerPath = folder.string() + ".ledger";
    // The build deletes whatever no step claims, so it refuses a folder with files but no ledger
    // before it touches anything.
    if (!fs::exists(ledgerPath) && !listFiles(folder).empty())
        return {.errors = {folder.string() + " holds files that the asset compiler did not make"}};

    // Must be read before the save below replaces it with an empty one.
    const Ledger last = Ledger::load(ledgerPath, options.version);
    Ledger ledger;
    ledger.save(ledgerPath, options.version); // an interrupted build must not leave outputs that pass for current

    const SourceTree tree(options.sourceFolder);
    std::vector<Job> jobs = planJobs(compilers, tree);
    forEachInParallel(jobs, [&](Job& job) {
        const auto entry = last.steps.find(job.name);
        if (entry != last.steps.end() && isCurrent(entry->second, tree, folder))
            job.result = entry->second;
        else
            run(job, tree, folder);
    });

    const auto writers = claimOutputs(jobs);
    checkNeeds(jobs, writers, options.madeElsewhere);
    // This also removes the earlier outputs of a step whose compile failed now, since its empty
    // result claims nothing.
    for (const std::string& file : listFiles(folder)) {
        if (!writers.contains(file))
            fs::remove(folder / file);
    }

    BuildReport report;
    for (const Job& job : jobs) {
        report.stepsRun += job.ran;
        if (job.error.empty())
            ledger.steps[job.name] = job.result;
        else if (std::ranges::count(report.errors, job.error) == 0)
            report.errors.push_back(job.error);
    }
    // Replaces the empty ledger only after all files are written and the leftovers are gone.
    ledger.save(ledgerPath, options.version);
    return report;
}

} // namespace assetc

#pragma once

#include <functional>
#include <vector>

/// For each of `trials` trials, the lowest seed from 1 to `seeds` for which `isFaulty(trial, seed)` holds, or 0 when it
/// holds for none.
///
/// The seeds are shared among worker processes: as many as the environment's TARNABY_JOBS, or else one a core. Each
/// tries its share of every trial in turn, and skips the seeds above the lowest faulty one that any has found. Threads
/// would not do: a game draws from the process's one standard generator and drives its one clock. A worker logs
/// nothing, and one that cannot start or that dies has its share tried again in this process, so that what killed it
/// happens here.
std::vector<int> firstFaultySeeds(int trials, int seeds, const std::function<bool(int trial, int seed)>& isFaulty);

#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

/// A fault may end the process that hosts the game. So each trial of a campaign runs in a child of the test.
namespace campaign {

/// Whether TARNABY_FULL_CAMPAIGNS is set, to the number of trials to run at a time. Without it campaigns are short.
bool isFull();

/// The files of the built resources, by the names that the game knows them by.
std::vector<std::string> listResources();
/// Loads the GL driver and decodes every picture, which is most of a launch, once for all later children.
void warmUp();

/// Runs `body` in a child, which exits with 1 when it throws and dies with this process.
pid_t spawn(const std::function<void()>& body);
/// Throws unless the condition holds.
void require(bool condition, const std::string& complaint);

struct Trial {
    std::string name;
    /// Fails by throwing, crashing or not ending. What it returns is handed to the test.
    std::function<std::string()> run;
};

/// Returns each trial's result. One that fails has none, and fails the test with the end of its log.
std::vector<std::string> run(const std::vector<Trial>& trials);

} // namespace campaign

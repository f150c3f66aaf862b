/*
 * Turns storage problems into lines on stderr and messages for the player, both drawn from one
 * process-wide state. Report writes the detail once per problem and file, and queues a message
 * once per problem; TakeMessage hands the queued ones out, oldest first.
 */
#include "engine/storage/StorageNotice.h"

#include <deque>
#include <iostream>
#include <set>
#include <utility>

namespace engine {
namespace {

struct Said {
    std::set<std::pair<StorageNotice::Problem, std::string>> details;
    std::set<StorageNotice::Problem> shown;
    std::deque<std::string> waiting;
};

Said& State() {
    static Said said;
    return said;
}

}  // namespace

void StorageNotice::Report(Problem problem, const std::string& file, const std::string& detail) {
    Said& said = State();
    // A full disk fails every retry; one line per file says it.
    if (said.details.emplace(problem, file).second) {
        std::cerr << "quorvane-jigsaw: " << detail << "\n";
    }
    // Separate from the check above: if saving fails for two files, stderr gets two lines but the
    // player one message. Taking the message does not clear shown, so it is not queued again until
    // Reset.
    if (said.shown.insert(problem).second) said.waiting.push_back(MessageFor(problem));
}

std::optional<std::string> StorageNotice::TakeMessage() {
    Said& said = State();
    if (said.waiting.empty()) return std::nullopt;
    std::string message = std::move(said.waiting.front());
    said.waiting.pop_front();
    return message;
}

std::string StorageNotice::MessageFor(Problem problem) {
    switch (problem) {
        case Problem::SetAside:
            return "Some saved data was damaged. A copy was set aside and the rest is kept.";
        case Problem::SaveFailed:
            return "Your progress could not be saved. Check the space and permissions of the data folder.";
        case Problem::Unsaved:
            return "Some saved data could not be read. It is left as it is, and changes to it are not saved "
                   "this time.";
    }
    return {};
}

void StorageNotice::Reset() {
    State() = Said{};
}

}  // namespace engine

/*
 * Keeps posted work in one queue and runs it in batches, in the order it was posted.
 */
#include "engine/core/MainThread.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    Queue().push_back(std::move(work));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> due;
    // Without the swap, work that posts more would grow the vector being walked.
    due.swap(Queue());
    for (auto& work : due) {
        work();
    }
}

void MainThread::Clear() {
    Queue().clear();
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

namespace engine {

// `co_await WaitForAnswer(request)` in a timed sequence resumes once the request is done.
inline WaitAwaiter WaitForAnswer(std::shared_ptr<WebRequest> request) {
    return WaitUntil([request = std::move(request)] { return !request || request->IsDone(); });
}

}  // namespace engine

#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of callbacks, called in the order they were added.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // A listener may add listeners or clear the list; this call runs the ones it started with.
    void Invoke(Args... args) const {
        std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) {
            listener(args...);
        }
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace engine

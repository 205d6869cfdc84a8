#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace services {

// A service's event: every handler added runs, once each, in the order added;
// adding the same handler twice runs it twice, as with the real services.
template <class... Args>
class Event {
 public:
  void Add(std::function<void(Args...)> fn) { handlers_.push_back(std::move(fn)); }
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  void Raise(Args... args) const {
    auto snapshot = handlers_;  // a handler may add or clear handlers
    for (auto& h : snapshot) h(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace services

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using ObserverId = std::uint64_t;

// Engine-wide notices ("exit", background, foreground, ...). Observers are called in the order
// they were added; adding or removing observers from inside one is safe.
class NotificationCenter {
 public:
  static NotificationCenter& instance();

  ObserverId addObserver(std::function<void(const std::string& name)> observer);
  void removeObserver(ObserverId id);
  void post(const std::string& name);
  void removeAllObservers();

 private:
  struct Entry {
    ObserverId id;
    std::function<void(const std::string&)> observer;
  };

  std::vector<Entry> observers_;
  ObserverId nextId_ = 1;
};

}  // namespace platform

// The topics shown lately, oldest first; the topic shown now is the last.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

inline constexpr std::size_t kHistoryLength = 20;

class TopicHistory {
 public:
  // Notes a topic shown, by the name it was asked for without trailing spaces; past
  // kHistoryLength the oldest goes.
  void Add(std::string_view name);
  void Clear() { names_.clear(); }
  int Count() const { return static_cast<int>(names_.size()); }
  // Back needs a topic before the current one; the list, one more.
  bool CanGoBack() const { return names_.size() >= 2; }
  bool CanList() const { return names_.size() >= 3; }
  // Back: the topic shown before the current one, taken off the history with the current
  // one, since showing it again adds it anew. "" when there is none.
  std::string TakeBack();
  // Newest first, as the history list shows them.
  std::vector<std::string> NewestFirst() const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace korva

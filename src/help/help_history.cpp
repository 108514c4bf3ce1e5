/*
 * Keeps topic names in a vector, the newest at the back, and bounds it by erasing the front.
 */
#include "help/help_history.h"

#include "core/numtext.h"

namespace korva {

void TopicHistory::Add(std::string_view name) {
  if (names_.size() >= kHistoryLength) names_.erase(names_.begin());
  names_.push_back(TrimRight(name));
}

std::string TopicHistory::TakeBack() {
  if (!CanGoBack()) return {};
  // With A, B, C this drops C, then B is returned and only A stays.
  names_.pop_back();
  std::string before = std::move(names_.back());
  names_.pop_back();
  return before;
}

std::vector<std::string> TopicHistory::NewestFirst() const {
  return std::vector<std::string>(names_.rbegin(), names_.rend());
}

}  // namespace korva

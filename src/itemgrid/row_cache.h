// The text of grid rows as last formatted, so that a grid drawn again formats only the rows
// that changed. Each entry keeps a copy of everything its text was made from (its key: the
// item and whatever else the text shows of, such as the view) and is used only while the key
// is the same: no edit, undo, redo or load can leave a stale row behind.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korva {

template <class Key>
class RowCache {
 public:
  // The text of row `index`: `format()` when `key` differs from the one it was last made
  // from, else the text kept.
  template <class Format>
  const std::string& Row(std::size_t index, const Key& key, const Format& format) {
    if (entries_.size() <= index) entries_.resize(index + 1);
    Entry& entry = entries_[index];
    if (!entry.valid || !(entry.key == key)) {
      entry.text = format();
      entry.key = key;
      entry.valid = true;
    }
    return entry.text;
  }

 private:
  struct Entry {
    bool valid = false;
    Key key{};
    std::string text;
  };
  std::vector<Entry> entries_;
};

}  // namespace korva

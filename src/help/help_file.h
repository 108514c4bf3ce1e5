// The help file: plain code-page-437 text in named topics. A line that is ".TOPIC:" alone
// (trailing spaces allowed) starts a topic, the next line names it, and the topic's text runs
// to the next marker or the end of the file. Links are written ◄name► inside the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp437.h"

namespace korva {

inline constexpr std::string_view kTopicMarker = ".TOPIC:";
inline constexpr std::string_view kContentsTopic = "Contents";
inline constexpr std::size_t kTopicNameWidth = 30;  // the part of a name that counts
inline constexpr std::size_t kHelpLineWidth = 80;   // topic lines are cut or padded to it
inline constexpr std::size_t kHelpTabWidth = 8;
inline constexpr char kLinkStart = 17;  // ◄
inline constexpr char kLinkEnd = 16;    // ►

// One entry of the index, in file order.
struct HelpTopic {
  std::int32_t start = 0;      // where the topic's text begins, the file's first byte being 1
  std::int16_t lineCount = 0;  // the lines of its text
  std::string name;            // kTopicNameWidth characters, space padded
};

// An open help file: its full name, its bytes as read when it was opened and their index.
// Topics are read from the bytes each time they are shown.
struct HelpFile {
  std::string fileName;
  std::string bytes;
  std::vector<HelpTopic> topics;
};

// The lines of a text, ended by CR LF, LF or a lone CR; the end of the text ends the last.
class HelpLineReader {
 public:
  explicit HelpLineReader(std::string_view text, std::size_t from = 0) : text_(text), pos_(from) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The offset of the next line's first byte.
  std::size_t position() const { return pos_; }
  std::string_view Next();

 private:
  std::string_view text_;
  std::size_t pos_;
};

// Whether a line starts a topic.
bool IsTopicMarker(std::string_view line);

// The index of a help text, in file order; empty when it has no marker line, which makes it
// no help file. A topic longer than a 16-bit count of lines raises KorvaError(kOverflow).
std::vector<HelpTopic> IndexHelpText(std::string_view bytes);

// The key a topic is found by: the name in upper case, cut or padded to its 30 characters.
std::string TopicKey(std::string_view name);
// The number (from 1) of the first topic whose name has the key of `name`; 0 when none.
int FindTopic(const std::vector<HelpTopic>& topics, std::string_view name);
// A topic's name without its padding.
std::string TopicName(const HelpTopic& topic);

// A topic's lines as they stand in the file.
std::vector<std::string_view> TopicText(std::string_view bytes, const HelpTopic& topic);
// A line as the viewer holds it: tabs expanded to the next tab stop, then cut or padded to
// kHelpLineWidth characters.
std::string DisplayLine(std::string_view line);
// A topic's lines as the viewer holds them.
std::vector<std::string> DisplayLines(std::string_view bytes, const HelpTopic& topic);

}  // namespace korva

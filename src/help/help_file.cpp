#include "help/help_file.h"

#include <limits>

#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace {

// The index starts with room for this many topics and grows as a vector grows: by a part of
// its size, since growing by a fixed few copied the whole index every few topics.
constexpr std::size_t kFirstIndexRoom = 30;

// The limit is tested before the increment, so 32767 lines are accepted and the next one throws.
void CountLine(HelpTopic& topic) {
  if (topic.lineCount == std::numeric_limits<std::int16_t>::max()) throw KorvaError(err::kOverflow);
  ++topic.lineCount;
}

}  // namespace

std::string_view HelpLineReader::Next() {
  if (AtEnd()) return {};
  const std::size_t end = text_.find_first_of("\r\n", pos_);
  if (end == std::string_view::npos) {
    const std::string_view line = text_.substr(pos_);
    pos_ = text_.size();
    return line;
  }
  const std::string_view line = text_.substr(pos_, end - pos_);
  // A CR LF pair is skipped as one ending: in "A\r\nB" end is 1 and pos_ becomes 3, so no empty
  // line appears between.
  pos_ = end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  return line;
}

bool IsTopicMarker(std::string_view line) {
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line == kTopicMarker;
}

std::vector<HelpTopic> IndexHelpText(std::string_view bytes) {
  std::vector<HelpTopic> topics;
  topics.reserve(kFirstIndexRoom);
  HelpLineReader reader(bytes);
  while (!reader.AtEnd()) {
    const std::string_view line = reader.Next();
    if (!IsTopicMarker(line)) {
      if (!topics.empty()) CountLine(topics.back());
      continue;
    }
    HelpTopic topic;
    topic.name = PadRight(reader.Next(), kTopicNameWidth);
    // The position counter is 32 bits wide.
    if (reader.position() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
      throw KorvaError(err::kOverflow);
    topic.start = static_cast<std::int32_t>(reader.position() + 1);
    topics.push_back(std::move(topic));
  }
  topics.shrink_to_fit();
  return topics;
}

std::string TopicKey(std::string_view name) {
  return ToUpperAscii(PadRight(name, kTopicNameWidth));
}

int FindTopic(const std::vector<HelpTopic>& topics, std::string_view name) {
  const std::string key = TopicKey(name);
  for (std::size_t i = 0; i < topics.size(); ++i)
    if (ToUpperAscii(topics[i].name) == key) return static_cast<int>(i + 1);
  return 0;
}

std::string TopicName(const HelpTopic& topic) {
  return TrimRight(topic.name);
}

// The returned views point into bytes, which must outlive them.
std::vector<std::string_view> TopicText(std::string_view bytes, const HelpTopic& topic) {
  std::vector<std::string_view> lines;
  if (topic.start < 1) return lines;
  HelpLineReader reader(bytes, static_cast<std::size_t>(topic.start - 1));
  lines.reserve(static_cast<std::size_t>(topic.lineCount));
  while (static_cast<int>(lines.size()) < topic.lineCount && !reader.AtEnd())
    lines.push_back(reader.Next());
  return lines;
}

std::string DisplayLine(std::string_view line) {
  // The width is a whole number of tab stops, so a tab never reaches past it.
  static_assert(kHelpLineWidth % kHelpTabWidth == 0);
  std::string shown(kHelpLineWidth, ' ');
  std::size_t at = 0;
  for (const char c : line) {
    if (at >= kHelpLineWidth) break;
    if (c == '\t') {
      at += kHelpTabWidth - at % kHelpTabWidth;  // over the spaces already there
    } else {
      shown[at++] = c;
    }
  }
  return shown;
}

std::vector<std::string> DisplayLines(std::string_view bytes, const HelpTopic& topic) {
  std::vector<std::string> lines;
  const auto text = TopicText(bytes, topic);
  lines.reserve(text.size());
  for (const std::string_view line : text) lines.push_back(DisplayLine(line));
  return lines;
}

}  // namespace korva

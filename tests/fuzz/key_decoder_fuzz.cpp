// Any bytes from the terminal, cut into reads at places the bytes choose, with pauses.
#include <variant>
#include <vector>

#include "fuzz_support.h"
#include "tk/terminal/key_decoder.h"

namespace korva::tk::terminal {
namespace {

using fuzz::Require;

void CheckEvent(const Event& event) {
  if (const auto* k = std::get_if<KeyEvent>(&event)) {
    Require(k->keyCode >= 0 && k->keyCode <= 255, "a key code is a byte");
    Require(k->ch >= 0 && k->ch <= 255, "a key types a code-page-437 character or none");
    Require((k->shift & ~(kShiftMask | kCtrlMask | kAltMask)) == 0, "a key's shift is flags");
    Require(k->keyCode != 0 || k->ch != 0, "a key event names a key or a character");
    Require(!(k->shift & kAltMask) || k->ch == 0, "an Alt combination types nothing");
    return;
  }
  const auto* m = std::get_if<MouseEvent>(&event);
  Require(m != nullptr, "the decoder makes key and mouse events only");
  Require(m->row >= 0 && m->col >= 0, "a mouse event is on a cell");
  Require((m->shift & ~(kShiftMask | kCtrlMask | kAltMask)) == 0, "a mouse shift is flags");
  using Kind = MouseEvent::Kind;
  switch (m->kind) {
    case Kind::Down:
    case Kind::DoubleClick:
    case Kind::Drag:
      Require(m->button >= 1 && m->button <= 3, "a press or drag names its button");
      return;
    case Kind::Up:
      Require(m->button >= 0 && m->button <= 3, "a release names a button or none");
      return;
    case Kind::WheelUp:
    case Kind::WheelDown:
      Require(m->button == 0, "a wheel turn names no button");
      return;
  }
  Require(false, "a mouse event is of a known kind");
}

void Append(std::vector<Event>& to, const std::vector<Event>& events) {
  for (const auto& e : events) CheckEvent(e);
  to.insert(to.end(), events.begin(), events.end());
}

// Where a read ends: after byte i when the byte and its place say so.
bool ReadEndsAfter(std::string_view bytes, std::size_t i) {
  return (static_cast<unsigned char>(bytes[i]) + i) % 5 == 0 || i + 1 == bytes.size();
}

}  // namespace
}  // namespace korva::tk::terminal

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korva::tk;
  using namespace korva::tk::terminal;
  using korva::fuzz::Require;
  const std::string_view bytes = korva::fuzz::Bytes(data, size);

  // However the bytes are cut into reads, the events are the same.
  KeyDecoder whole;
  std::vector<Event> expected;
  Append(expected, whole.Feed(bytes, 0));
  KeyDecoder split;
  std::vector<Event> events;
  for (std::size_t start = 0, i = 0; i < bytes.size(); ++i) {
    if (!ReadEndsAfter(bytes, i)) continue;
    Append(events, split.Feed(bytes.substr(start, i + 1 - start), 0));
    start = i + 1;
  }
  Require(events == expected, "however the bytes are cut into reads, the events are the same");
  Require(split.Pending() == whole.Pending(), "the same bytes wait however they came");
  Append(expected, whole.Flush());
  Append(events, split.Flush());
  Require(events == expected, "a pause after the same bytes gives the same events");

  // Reads at times the bytes choose, a pause after some, the decoder reset after a few: a
  // pause always ends what waits, and the next key comes through.
  KeyDecoder decoder;
  std::int64_t now = 0;
  std::vector<Event> ignored;
  for (std::size_t start = 0, i = 0; i < bytes.size(); ++i) {
    if (!ReadEndsAfter(bytes, i)) continue;
    const auto b = static_cast<unsigned char>(bytes[i]);
    now += b % 2 ? b * 3 : 0;
    Append(ignored, decoder.Feed(bytes.substr(start, i + 1 - start), now));
    start = i + 1;
    if (b % 3 == 0) {
      Append(ignored, decoder.Flush());
      Require(!decoder.Pending(), "a pause ends what waits");
    }
    if (b % 37 == 0) {
      decoder.Reset();
      Require(!decoder.Pending(), "a reset forgets what waits");
    }
  }
  Append(ignored, decoder.Flush());
  Require(!decoder.Pending(), "a pause ends what waits");
  Require(decoder.Feed("z", now) == std::vector<Event>{KeyEvent{'Z', 0, 'z'}},
          "after a pause the next key comes through");
  return 0;
}

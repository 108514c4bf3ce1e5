#include "tk/terminal/key_decoder.h"

#include <array>
#include <optional>

#include "core/cp437.h"

namespace korva::tk::terminal {

namespace {

constexpr unsigned char kEsc = 0x1B;
// Longer than any sequence a terminal sends; a run past it is garbage, dropped this many
// bytes at a time, so that how it was cut into reads does not matter.
constexpr std::size_t kMaxSequence = 32;

// What decoding at the start of the waiting bytes gave: `length` bytes were used, for an
// event or dropped (no event); or the bytes so far may still become a sequence.
struct Parsed {
  bool needMore = false;
  std::size_t length = 0;
  std::optional<Event> event;
};

Parsed NeedMore() {
  return Parsed{true, 0, std::nullopt};
}
Parsed Drop(std::size_t length) {
  return Parsed{false, length, std::nullopt};
}
Parsed Make(std::size_t length, Event event) {
  return Parsed{false, length, std::move(event)};
}
Parsed Key(std::size_t length, int keyCode, int shift = 0, int ch = 0) {
  return Make(length, KeyEvent{keyCode, shift, ch});
}

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta); Meta counts as Alt.
int ShiftFromModifier(int param) {
  if (param < 2) return 0;
  const int bits = param - 1;
  int shift = 0;
  if (bits & 1) shift |= kShiftMask;
  if (bits & 2) shift |= kAltMask;
  if (bits & 4) shift |= kCtrlMask;
  if (bits & 8) shift |= kAltMask;
  return shift;
}

// Splits "1;5" into numbers; an empty field is 0. Nullopt when a field is not a number.
std::optional<std::vector<int>> Numbers(std::string_view params) {
  std::vector<int> numbers{0};
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (numbers.back() > 100000) return std::nullopt;
      numbers.back() = numbers.back() * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return numbers;
}

// The key of a final letter shared by CSI and SS3 (arrows, Home, End, F1..F4); 0 for none.
int LetterKey(char final) {
  constexpr std::string_view kLetters = "ABCDHFPQRS";
  constexpr std::array<int, 10> kKeys{key::kUp,     key::kDown,  key::kRight, key::kLeft,
                                      key::kHome,   key::kEnd,   key::kF1,    key::kF1 + 1,
                                      key::kF1 + 2, key::kF1 + 3};
  const auto at = kLetters.find(final);
  return at == std::string_view::npos ? 0 : kKeys[at];
}

// The key of CSI n ~; 0 for none.
int TildeKey(int n) {
  using namespace key;
  // clang-format off
  constexpr std::array<int, 25> kKeys{
      0,        kHome,    kInsert,  kDelete,  kEnd,     kPageUp,  kPageDown, kHome, kEnd, 0,
      0,        kF1,      kF1 + 1,  kF1 + 2,  kF1 + 3,  kF1 + 4,  0,         kF1 + 5,
      kF1 + 6,  kF1 + 7,  kF1 + 8,  kF10,     0,        kF1 + 10, kF12};
  // clang-format on
  return n >= 0 && n < static_cast<int>(kKeys.size()) ? kKeys[static_cast<std::size_t>(n)] : 0;
}

// Button bits of a mouse report: 0 left, 1 middle, 2 right, 3 none; 4 Shift, 8 Alt,
// 16 Ctrl, 32 motion, 64 wheel. `release` is the SGR 'm' ending.
std::optional<MouseEvent> MouseFromReport(int b, int x, int y, bool release) {
  if (x < 1 || y < 1 || (b & 128)) return std::nullopt;
  MouseEvent mouse;
  mouse.row = y - 1;
  mouse.col = x - 1;
  if (b & 4) mouse.shift |= kShiftMask;
  if (b & 8) mouse.shift |= kAltMask;
  if (b & 16) mouse.shift |= kCtrlMask;
  constexpr std::array<int, 4> kButtons{1, 3, 2, 0};
  const int button = kButtons[static_cast<std::size_t>(b & 3)];
  if (b & 64) {
    if (release || (b & 3) > 1) return std::nullopt;  // sideways wheels are not used
    mouse.kind = (b & 3) == 0 ? MouseEvent::Kind::WheelUp : MouseEvent::Kind::WheelDown;
    mouse.button = 0;
  } else if (b & 32) {
    if (button == 0) return std::nullopt;  // a move with no button held
    mouse.kind = MouseEvent::Kind::Drag;
    mouse.button = button;
  } else if (release || button == 0) {
    mouse.kind = MouseEvent::Kind::Up;
    mouse.button = release ? button : 0;  // X10 does not say which button came up
  } else {
    mouse.kind = MouseEvent::Kind::Down;
    mouse.button = button;
  }
  return mouse;
}

Parsed SgrMouse(std::size_t length, std::string_view params, char final) {
  const auto numbers = Numbers(params.substr(1));
  if (!numbers || numbers->size() != 3) return Drop(length);
  const auto& n = *numbers;
  const auto mouse = MouseFromReport(n[0], n[1], n[2], final == 'm');
  return mouse ? Make(length, *mouse) : Drop(length);
}

// ESC [ M b x y: each number is a byte, 32 added.
Parsed X10Mouse(std::string_view s) {
  if (s.size() < 6) return NeedMore();
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]) - 32; };
  const auto mouse = MouseFromReport(byte(3), byte(4), byte(5), false);
  return mouse ? Make(6, *mouse) : Drop(6);
}

// The key of a complete CSI sequence with parameter bytes `params` and final byte `final`.
Parsed CsiKey(std::size_t length, std::string_view params, char final) {
  if (!params.empty() && params[0] == '<' && (final == 'M' || final == 'm')) {
    return SgrMouse(length, params, final);
  }
  const auto numbers = Numbers(params);
  if (!numbers) return Drop(length);
  const int modifier = numbers->size() > 1 ? (*numbers)[1] : 0;
  const int shift = ShiftFromModifier(modifier);
  if (final == '~') {
    const int code = TildeKey((*numbers)[0]);
    return code ? Key(length, code, shift) : Drop(length);
  }
  if (final == 'Z') return Key(length, key::kTab, shift | kShiftMask);
  const int code = LetterKey(final);
  return code ? Key(length, code, shift) : Drop(length);
}

// `s` starts with ESC [.
Parsed Csi(std::string_view s) {
  if (s.size() < 3) return NeedMore();
  if (s[2] == 'M') return X10Mouse(s);
  if (s[2] == '[') {  // the Linux console's F1..F5: ESC [ [ A .. E
    if (s.size() < 4) return NeedMore();
    if (s[3] >= 'A' && s[3] <= 'E') return Key(4, key::kF1 + (s[3] - 'A'));
    return Drop(3);
  }
  std::size_t i = 2;
  while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
  const std::size_t paramsEnd = i;
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  if (i >= kMaxSequence) return Drop(kMaxSequence);
  if (i == s.size()) return NeedMore();
  const char final = s[i];
  if (final < 0x40 || final > 0x7E) return Drop(i);  // cut by a stray byte: that one is kept
  if (paramsEnd != i) return Drop(i + 1);            // intermediate bytes: not a key
  return CsiKey(i + 1, s.substr(2, paramsEnd - 2), final);
}

// `s` starts with ESC O. Older terminals put a modifier before the final: ESC O 5 P.
Parsed Ss3(std::string_view s) {
  std::size_t i = 2;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
  if (i >= kMaxSequence) return Drop(kMaxSequence);
  if (i == s.size()) return NeedMore();
  const auto numbers = Numbers(s.substr(2, i - 2));
  const int shift = ShiftFromModifier(numbers ? numbers->back() : 0);
  // Keypad Enter types a carriage return, unless Alt is held, as after an ESC prefix.
  if (s[i] == 'M') return Key(i + 1, key::kReturn, shift, shift & kAltMask ? 0 : 13);
  const int code = LetterKey(s[i]);
  const auto final = static_cast<unsigned char>(s[i]);
  if (code == 0) return Drop(final < 0x20 || final > 0x7E ? i : i + 1);  // keep a stray byte
  return Key(i + 1, code, shift);
}

// A UTF-8 character at the start of `s` (its first byte is 0x80 or above).
Parsed Utf8(std::string_view s, bool flushing) {
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
  } else {
    return Drop(1);
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i == s.size()) return flushing ? Drop(i) : NeedMore();
    const auto next = static_cast<unsigned char>(s[i]);
    if ((next & 0xC0) != 0x80) return Drop(i);
    cp = (cp << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Drop(length);
  const auto code = UnicodeToCp437(cp);
  if (!code) return Drop(length);  // no such character in code page 437
  if (*code < 32 || *code == 127) return Key(length, 0, 0, *code);
  return Make(length, KeyForChar(*code));
}

// One key that is not an escape sequence.
Parsed Plain(std::string_view s, bool flushing) {
  const auto b = static_cast<unsigned char>(s[0]);
  switch (b) {
    case '\r':
    case '\n':
      return Key(1, key::kReturn, 0, 13);
    case '\t':
      return Key(1, key::kTab);  // moves the focus, types nothing
    case 8:
    case 127:
      return Key(1, key::kBack, 0, 8);
    case 0:
      return Key(1, key::kSpace, kCtrlMask);
    default:
      break;
  }
  if (b <= 26) return Key(1, 'A' + b - 1, kCtrlMask);
  if (b < 32) return Drop(1);
  if (b < 127) return Make(1, KeyForChar(b));
  return Utf8(s, flushing);
}

// The key with Alt held, as typed after an ESC prefix: Alt combinations type nothing.
Parsed WithAlt(Parsed inner) {
  ++inner.length;
  if (!inner.event) return inner;
  if (auto* k = std::get_if<KeyEvent>(&*inner.event)) {
    k->shift |= kAltMask;
    k->ch = 0;
  } else if (auto* m = std::get_if<MouseEvent>(&*inner.event)) {
    m->shift |= kAltMask;
  }
  return inner;
}

Parsed Sequence(std::string_view s, bool flushing);

// `s` starts with ESC and one more byte.
Parsed Escaped(std::string_view s, bool flushing) {
  const auto next = static_cast<unsigned char>(s[1]);
  if (next == '[' || next == 'O') {
    Parsed p = Sequence(s, flushing);
    if (!p.needMore || !flushing) return p;
    return WithAlt(Make(1, KeyForChar(next)));  // only ESC and the prefix came: Alt+[ or Alt+O
  }
  if (next == kEsc) {
    // ESC ESC [ ... is an Alt key sequence; two ESCs alone are two Esc keys.
    if (s.size() == 2) return flushing ? Key(1, key::kEscape, 0, 27) : NeedMore();
    if (s[2] == '[' || s[2] == 'O') {
      Parsed inner = Sequence(s.substr(1), flushing);
      if (!inner.needMore) return WithAlt(inner);
      if (!flushing) return inner;
    }
    return Key(1, key::kEscape, 0, 27);
  }
  Parsed inner = Plain(s.substr(1), flushing);
  if (inner.needMore) return inner;
  // ESC then a byte that is no key, or a glyph, which no key carries and Alt would leave
  // empty: Esc, and what follows comes on its own.
  const auto* k = inner.event ? std::get_if<KeyEvent>(&*inner.event) : nullptr;
  if (!inner.event || (k && k->keyCode == 0)) return Key(1, key::kEscape, 0, 27);
  return WithAlt(inner);
}

Parsed Sequence(std::string_view s, bool flushing) {
  const auto next = static_cast<unsigned char>(s[1]);
  Parsed p = next == '[' ? Csi(s) : Ss3(s);
  if (p.needMore && flushing && s.size() > 2) return Drop(s.size());
  return p;
}

Parsed ParseOne(std::string_view s, bool flushing) {
  if (static_cast<unsigned char>(s[0]) != kEsc) return Plain(s, flushing);
  if (s.size() == 1) return flushing ? Key(1, key::kEscape, 0, 27) : NeedMore();
  return Escaped(s, flushing);
}

}  // namespace

std::vector<Event> KeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  pending_.append(bytes);
  lastFeedMs_ = nowMs;
  return Decode(false, nowMs);
}

std::vector<Event> KeyDecoder::Flush() {
  return Decode(true, lastFeedMs_);
}

void KeyDecoder::Reset() {
  pending_.clear();
  heldButton_ = 0;
  pressValid_ = false;
}

std::vector<Event> KeyDecoder::Decode(bool flushing, std::int64_t nowMs) {
  std::vector<Event> events;
  std::size_t used = 0;
  while (used < pending_.size()) {
    Parsed p = ParseOne(std::string_view(pending_).substr(used), flushing);
    if (p.needMore) break;
    used += p.length;
    if (p.event) {
      Track(*p.event, nowMs);
      events.push_back(*p.event);
    }
  }
  pending_.erase(0, used);
  return events;
}

// Fills in the button of a release that names none and turns a quick second press on the
// same cell into a double click, unless the wheel has scrolled another line under it since.
void KeyDecoder::Track(Event& event, std::int64_t nowMs) {
  auto* mouse = std::get_if<MouseEvent>(&event);
  if (!mouse) return;
  using Kind = MouseEvent::Kind;
  if (mouse->kind == Kind::WheelUp || mouse->kind == Kind::WheelDown) {
    pressValid_ = false;
  } else if (mouse->kind == Kind::Up) {
    if (mouse->button == 0) mouse->button = heldButton_;
    heldButton_ = 0;
  } else if (mouse->kind == Kind::Down) {
    heldButton_ = mouse->button;
    const Press press{mouse->button, mouse->row, mouse->col, nowMs};
    if (pressValid_ && press.button == lastPress_.button && press.row == lastPress_.row &&
        press.col == lastPress_.col && nowMs - lastPress_.timeMs <= kDoubleClickMs) {
      mouse->kind = Kind::DoubleClick;
      pressValid_ = false;  // a third press starts again
    } else {
      pressValid_ = true;
    }
    lastPress_ = press;
  }
}

}  // namespace korva::tk::terminal

/*
 * Feeds raw terminal bytes to KeyDecoder and compares the key and mouse events that come out. The
 * tables hold bytes and expected events, and parameterised tests run each row through a decoder of
 * its own. Other tests look at what the decoder keeps between calls: Feed may leave a started
 * sequence waiting, Pending reports it, Flush settles it as a pause in the input would, and Reset
 * drops it. Times are passed in with each read, so double clicks are tested without waiting.
 */
#include "tk/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace korva::tk {

// Readable failures: events print as what they mean.
void PrintTo(const KeyEvent& k, std::ostream* os) {
  *os << "Key{" << k.keyCode << ", shift " << k.shift << ", ch " << k.ch << "}";
}
void PrintTo(const MouseEvent& m, std::ostream* os) {
  *os << "Mouse{kind " << static_cast<int>(m.kind) << ", row " << m.row << ", col " << m.col
      << ", button " << m.button << ", shift " << m.shift << "}";
}
void PrintTo(const ResizeEvent& r, std::ostream* os) {
  *os << "Resize{" << r.rows << "x" << r.cols << "}";
}

namespace terminal {
namespace {

using Kind = MouseEvent::Kind;

// A `ch` of 0 means that the key types nothing, as with arrows and Alt combinations. Modifiers in
// a sequence are sent as a sum plus 1: in "[15;6~" the 6 is 5 + 1, Ctrl (4) and Shift (1), and in
// "[1;9A" the 9 is 8 + 1, Meta, expected as Alt.
Event K(int keyCode, int shift = 0, int ch = 0) {
  return KeyEvent{keyCode, shift, ch};
}
// Rows and columns count from 0 here, while reports count from 1 and give the column first:
// "[<0;10;5M" is row 4, column 9. Buttons are 1 left, 2 right, 3 middle and 0 for the wheel; a
// report instead has 0 for left, 1 for middle and 2 for right.
Event M(Kind kind, int row, int col, int button = 1, int shift = 0) {
  return MouseEvent{kind, row, col, button, shift};
}

constexpr int kShift = kShiftMask;
constexpr int kCtrl = kCtrlMask;
constexpr int kAlt = kAltMask;

// An empty step is a pause in the input: the backend flushes the decoder.
const std::string kPause;

// The name goes into the test name as well, so it has to stay unique even after everything but
// letters and digits has become an underscore.
struct Case {
  const char* name;
  std::vector<std::string> steps;  // reads from the terminal, one after another
  std::vector<Event> expected;
};
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Each value is sent as one byte with 32 added, column before row: X10(0, 10, 5) ends in the bytes
// 32, 42 and 37, which are the " *%" spelt out in the last row of kCases.
std::string X10(int b, int x, int y) {
  return std::string("\x1b[M") + static_cast<char>(32 + b) + static_cast<char>(32 + x) +
         static_cast<char>(32 + y);
}

// A key is expected as soon as its bytes are complete; bytes that could still grow into more need
// a pause before they count, as a lone Esc does. In mouse reports the button number carries flags:
// 4 Shift, 8 Alt, 16 Ctrl, 32 movement, 64 wheel, so 81 = 64 + 16 + 1 is the wheel turned down
// with Ctrl. kPause has to stay defined above this table, since objects at this level are
// initialised in the order of their definitions.
const std::vector<Case> kCases = {
    // Characters.
    {"lower-case letter", {"a"}, {K('A', 0, 'a')}},
    {"capital", {"Q"}, {K('Q', kShift, 'Q')}},
    {"digit", {"7"}, {K('7', 0, '7')}},
    {"space", {" "}, {K(key::kSpace, 0, ' ')}},
    {"point is not Delete", {"."}, {K(190, 0, '.')}},
    {"bracket is not Down", {"("}, {K('9', kShift, '(')}},
    {"several in one read", {"ab1"}, {K('A', 0, 'a'), K('B', 0, 'b'), K('1', 0, '1')}},
    {"utf-8 light shade", {"\xE2\x96\x91"}, {K(176, 0, 176)}},
    {"utf-8 e acute", {"\xC3\xA9"}, {K(130, 0, 130)}},
    {"utf-8 split over reads", {"\xE2\x96", "\x91"}, {K(176, 0, 176)}},
    {"utf-8 glyph of a control code", {"\xE2\x98\xBA"}, {K(0, 0, 1)}},
    {"utf-8 outside code page 437", {"\xE2\x82\xAC", "x"}, {K('X', 0, 'x')}},
    {"stray continuation byte", {"\x91z"}, {K('Z', 0, 'z')}},
    {"cut utf-8 then ascii",
     {"\xC3"
      "A"},
     {K('A', kShift, 'A')}},
    {"cut utf-8 at a pause", {"\xE2\x96", kPause, "b"}, {K('B', 0, 'b')}},
    {"overlong utf-8", {"\xE0\x81\x81"}, {}},
    // Control keys.
    {"carriage return", {"\r"}, {K(key::kReturn, 0, 13)}},
    {"line feed", {"\n"}, {K(key::kReturn, 0, 13)}},
    {"tab", {"\t"}, {K(key::kTab)}},
    {"backspace 127", {"\x7f"}, {K(key::kBack, 0, 8)}},
    {"backspace 8", {"\b"}, {K(key::kBack, 0, 8)}},
    {"ctrl letters", {"\x01\x1a"}, {K('A', kCtrl), K('Z', kCtrl)}},
    {"ctrl space", {std::string(1, '\0')}, {K(key::kSpace, kCtrl)}},
    // Esc and Alt.
    {"lone esc waits", {"\x1b"}, {}},
    {"lone esc at a pause", {"\x1b", kPause}, {K(key::kEscape, 0, 27)}},
    {"esc, pause, x", {"\x1b", kPause, "x"}, {K(key::kEscape, 0, 27), K('X', 0, 'x')}},
    {"alt x", {"\x1bx"}, {K('X', kAlt)}},
    {"alt x split over reads", {"\x1b", "x"}, {K('X', kAlt)}},
    {"alt shift x", {"\x1bX"}, {K('X', kAlt | kShift)}},
    {"alt digit",
     {"\x1b"
      "3"},
     {K('3', kAlt)}},
    {"alt enter", {"\x1b\r"}, {K(key::kReturn, kAlt)}},
    {"alt ctrl letter", {"\x1b\x06"}, {K('F', kAlt | kCtrl)}},
    {"alt utf-8", {"\x1b\xC3\xA9"}, {K(130, kAlt)}},
    {"esc then the glyph of a control code",
     {"\x1b\xE2\x98\xBA"},
     {K(key::kEscape, 0, 27), K(0, 0, 1)}},
    {"two esc at a pause", {"\x1b\x1b", kPause}, {K(key::kEscape, 0, 27), K(key::kEscape, 0, 27)}},
    {"esc then alt x", {"\x1b\x1bx"}, {K(key::kEscape, 0, 27), K('X', kAlt)}},
    {"esc prefix on a sequence", {"\x1b\x1b[A"}, {K(key::kUp, kAlt)}},
    {"alt [ at a pause", {"\x1b[", kPause}, {K(219, kAlt)}},
    {"alt shift O at a pause", {"\x1bO", kPause}, {K('O', kAlt | kShift)}},
    // Cursor and editing keys.
    {"arrows",
     {"\x1b[A\x1b[B\x1b[C\x1b[D"},
     {K(key::kUp), K(key::kDown), K(key::kRight), K(key::kLeft)}},
    {"ss3 arrows", {"\x1bOA\x1bOD"}, {K(key::kUp), K(key::kLeft)}},
    {"home forms",
     {"\x1b[H\x1bOH\x1b[1~\x1b[7~"},
     {K(key::kHome), K(key::kHome), K(key::kHome), K(key::kHome)}},
    {"end forms",
     {"\x1b[F\x1bOF\x1b[4~\x1b[8~"},
     {K(key::kEnd), K(key::kEnd), K(key::kEnd), K(key::kEnd)}},
    {"page, insert, delete",
     {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~"},
     {K(key::kPageUp), K(key::kPageDown), K(key::kInsert), K(key::kDelete)}},
    {"keypad enter", {"\x1bOM"}, {K(key::kReturn, 0, 13)}},
    {"alt keypad enter types nothing", {"\x1bO3M"}, {K(key::kReturn, kAlt)}},
    {"shift tab", {"\x1b[Z"}, {K(key::kTab, kShift)}},
    // Function keys.
    {"ss3 f1..f4",
     {"\x1bOP\x1bOQ\x1bOR\x1bOS"},
     {K(key::kF1), K(key::kF1 + 1), K(key::kF1 + 2), K(key::kF1 + 3)}},
    {"csi f1..f4",
     {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~"},
     {K(key::kF1), K(key::kF1 + 1), K(key::kF1 + 2), K(key::kF1 + 3)}},
    {"f5..f8",
     {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~"},
     {K(key::kF1 + 4), K(key::kF1 + 5), K(key::kF1 + 6), K(key::kF1 + 7)}},
    {"f9..f12",
     {"\x1b[20~\x1b[21~\x1b[23~\x1b[24~"},
     {K(key::kF1 + 8), K(key::kF10), K(key::kF1 + 10), K(key::kF12)}},
    {"linux console f1, f5", {"\x1b[[A\x1b[[E"}, {K(key::kF1), K(key::kF1 + 4)}},
    // Modifiers.
    {"shift up", {"\x1b[1;2A"}, {K(key::kUp, kShift)}},
    {"alt left", {"\x1b[1;3D"}, {K(key::kLeft, kAlt)}},
    {"ctrl right", {"\x1b[1;5C"}, {K(key::kRight, kCtrl)}},
    {"ctrl alt home", {"\x1b[1;7H"}, {K(key::kHome, kCtrl | kAlt)}},
    {"ctrl delete", {"\x1b[3;5~"}, {K(key::kDelete, kCtrl)}},
    {"shift f1", {"\x1b[1;2P"}, {K(key::kF1, kShift)}},
    {"ctrl shift f5", {"\x1b[15;6~"}, {K(key::kF1 + 4, kCtrl | kShift)}},
    {"meta counts as alt", {"\x1b[1;9A"}, {K(key::kUp, kAlt)}},
    {"old ss3 modifier", {"\x1bO5P"}, {K(key::kF1, kCtrl)}},
    {"sequence split over reads", {"\x1b[", "1;5", "A"}, {K(key::kUp, kCtrl)}},
    // Garbage.
    {"unknown tilde key", {"\x1b[99~a"}, {K('A', 0, 'a')}},
    {"terminal reply",
     {"\x1b[?1;2c"
      "b"},
     {K('B', 0, 'b')}},
    {"paste marker", {"\x1b[200~"}, {}},
    {"unknown ss3 final",
     {"\x1bOz"
      "c"},
     {K('C', 0, 'c')}},
    {"cut sequence waits", {"\x1b[1;5"}, {}},
    {"cut sequence at a pause", {"\x1b[1;5", kPause, "a"}, {K('A', 0, 'a')}},
    {"sequence cut by esc", {"\x1b[1;\x1bx"}, {K('X', kAlt)}},
    {"sequence cut by a control byte", {"\x1b[2\r"}, {K(key::kReturn, 0, 13)}},
    {"intermediate byte",
     {"\x1b[1 q"
      "d"},
     {K('D', 0, 'd')}},
    {"other control bytes",
     {"\x1c\x1f"
      "e"},
     {K('E', 0, 'e')}},
    // Mouse reports, SGR form.
    {"left press", {"\x1b[<0;10;5M"}, {M(Kind::Down, 4, 9)}},
    {"left release", {"\x1b[<0;10;5m"}, {M(Kind::Up, 4, 9)}},
    {"right press", {"\x1b[<2;1;1M"}, {M(Kind::Down, 0, 0, 2)}},
    {"middle press", {"\x1b[<1;80;25M"}, {M(Kind::Down, 24, 79, 3)}},
    {"drag", {"\x1b[<32;11;5M"}, {M(Kind::Drag, 4, 10)}},
    {"wheel",
     {"\x1b[<64;3;4M\x1b[<65;3;4M"},
     {M(Kind::WheelUp, 3, 2, 0), M(Kind::WheelDown, 3, 2, 0)}},
    {"wheel with shift, with ctrl",
     {"\x1b[<68;3;4M\x1b[<81;3;4M"},
     {M(Kind::WheelUp, 3, 2, 0, kShift), M(Kind::WheelDown, 3, 2, 0, kCtrl)}},
    {"sideways wheel and a wheel's release", {"\x1b[<66;3;4M\x1b[<67;3;4M\x1b[<65;3;4m"}, {}},
    // The wheel scrolled another line under the mouse: the next press starts afresh.
    {"wheel between two presses",
     {"\x1b[<0;3;4M\x1b[<0;3;4m\x1b[<65;3;4M\x1b[<0;3;4M"},
     {M(Kind::Down, 3, 2), M(Kind::Up, 3, 2), M(Kind::WheelDown, 3, 2, 0), M(Kind::Down, 3, 2)}},
    {"move without button", {"\x1b[<35;3;4M"}, {}},
    {"modifiers",
     {"\x1b[<4;1;1M\x1b[<8;1;2m\x1b[<16;1;3M"},
     {M(Kind::Down, 0, 0, 1, kShift), M(Kind::Up, 1, 0, 1, kAlt), M(Kind::Down, 2, 0, 1, kCtrl)}},
    {"zero coordinate", {"\x1b[<0;0;5M"}, {}},
    {"missing field", {"\x1b[<0;5M"}, {}},
    {"mouse split over reads", {"\x1b[<0;1", "0;5M"}, {M(Kind::Down, 4, 9)}},
    // Mouse reports, X10 form: a release names no button.
    {"x10 press, drag, release",
     {X10(0, 10, 5) + X10(32, 11, 5) + X10(3, 11, 5)},
     {M(Kind::Down, 4, 9), M(Kind::Drag, 4, 10), M(Kind::Up, 4, 10)}},
    {"x10 right release",
     {X10(2, 1, 1) + X10(3, 1, 1)},
     {M(Kind::Down, 0, 0, 2), M(Kind::Up, 0, 0, 2)}},
    {"x10 wheel", {X10(65, 2, 2)}, {M(Kind::WheelDown, 1, 1, 0)}},
    {"x10 split over reads", {"\x1b[M", std::string(" *%")}, {M(Kind::Down, 4, 9)}},
};

class KeyDecoderCases : public testing::TestWithParam<Case> {};

// Events of all steps are joined before comparing, so a split sequence must give the same list as
// a whole one. Nothing is flushed at the end: the row "lone esc waits" expects no events because
// its byte is still held.
TEST_P(KeyDecoderCases, DecodesBytes) {
  const Case& c = GetParam();
  KeyDecoder decoder;
  std::vector<Event> events;
  std::int64_t now = 0;
  for (const std::string& step : c.steps) {
    now += 1000;  // far apart: no press makes a double click here
    const auto got = step.empty() ? decoder.Flush() : decoder.Feed(step, now);
    events.insert(events.end(), got.begin(), got.end());
  }
  EXPECT_EQ(events, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyDecoderCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names:
                           // "alt [ at a pause" becomes "alt___at_a_pause".
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p) {
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           }
                           return name;
                         });

TEST(KeyDecoderTest, PendingUntilSequenceEnds) {
  KeyDecoder decoder;
  EXPECT_FALSE(decoder.Pending());
  // Without its final byte the sequence gives no event; the second read completes "[1;2B", where
  // the 2 means Shift.
  EXPECT_TRUE(decoder.Feed("\x1b[1;", 0).empty());
  EXPECT_TRUE(decoder.Pending());
  EXPECT_EQ(decoder.Feed("2B", 1), std::vector<Event>{K(key::kDown, kShift)});
  EXPECT_FALSE(decoder.Pending());
}

TEST(KeyDecoderTest, EndlessSequenceDoesNotGrowWithoutBound) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[", 0);
  // The digits never reach a final byte. After Flush the next letter has to be a key again,
  // although an "a" could also have ended the sequence.
  for (int i = 0; i < 1000; ++i) decoder.Feed("1", i);
  decoder.Flush();
  EXPECT_FALSE(decoder.Pending());
  EXPECT_EQ(decoder.Feed("a", 2000), std::vector<Event>{K('A', 0, 'a')});
}

TEST(KeyDecoderTest, ResetForgetsWaitingBytes) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1", 0);
  // Had the bytes been kept, the A would have ended the waiting sequence instead of being typed.
  decoder.Reset();
  EXPECT_FALSE(decoder.Pending());
  EXPECT_EQ(decoder.Feed("A", 1), std::vector<Event>{K('A', kShift, 'A')});
}

// However the terminal's bytes are cut into reads, the events are the same.
TEST(KeyDecoderTest, SplitAnywhereGivesTheSameEvents) {
  // Eleven events: a, Ctrl+Up, Alt+X, the light shade, a drag, F1, Shift+F5, an X10 press,
  // Alt+Down, Shift+Tab and Return. With a single press among them, no cut can produce a double
  // click.
  const std::string stream = "a\x1b[1;5A\x1bx\xE2\x96\x91\x1b[<32;11;5M\x1bOP\x1b[15;2~" +
                             X10(0, 3, 4) + "\x1b\x1b[B\x1b[Z\r";
  KeyDecoder whole;
  const auto expected = whole.Feed(stream, 0);
  ASSERT_EQ(expected.size(), 11u);
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    KeyDecoder decoder;
    // No Flush comes between the two reads, so a cut right after an Esc must not turn it into the
    // Escape key.
    auto events = decoder.Feed(stream.substr(0, cut), 0);
    const auto rest = decoder.Feed(stream.substr(cut), 0);
    events.insert(events.end(), rest.begin(), rest.end());
    EXPECT_EQ(events, expected) << "cut after byte " << cut;
  }
}

// A run of sequence bytes longer than any sequence is dropped alike, whatever the reads.
TEST(KeyDecoderTest, OverlongRunsSplitAnywhereGiveTheSameEvents) {
  // Forty parameter bytes stand in each run before the final byte and a q. The q must come out as
  // a key, which shows that the decoder finds where the dropped run ends.
  const std::string runs[] = {"\x1b[" + std::string(40, '1') + "Aq",
                              "\x1bO" + std::string(40, ';') + "Pq",
                              "\x1b[<1;" + std::string(40, '>') + "5Mq"};
  for (const std::string& stream : runs) {
    KeyDecoder whole;
    const auto expected = whole.Feed(stream, 0);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.back(), K('Q', 0, 'q'));
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
      KeyDecoder decoder;
      auto events = decoder.Feed(stream.substr(0, cut), 0);
      const auto rest = decoder.Feed(stream.substr(cut), 0);
      events.insert(events.end(), rest.begin(), rest.end());
      EXPECT_EQ(events, expected) << stream.substr(0, 3) << " cut after byte " << cut;
    }
  }
}

// Random bytes, heavy in sequence characters: nothing crashes, and a pause always ends
// what waits, so that the next key comes through.
TEST(KeyDecoderTest, RandomBytesNeverStick) {
  // Repeated characters are drawn more often: Esc has three places and [ has two. UTF-8 lead and
  // continuation bytes are drawn singly, so characters are often cut short or out of order.
  const std::string alphabet = "\x1b\x1b\x1b[[O<;;0123456789MmA~\xC3\xE2\x96\x91\xF0\x80\x01\r";
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 12);
  // One decoder serves all rounds, so what a round leaves waiting is met by the bytes of the next.
  KeyDecoder decoder;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    for (int i = length(random); i > 0; --i) bytes += alphabet[pick(random)];
    decoder.Feed(bytes, round);
    // Up to seven rounds pile up between pauses. Without the Flush, the z could end a waiting
    // sequence or become Alt+Z after an Esc, and not give the plain key.
    if (round % 7 == 0) {
      decoder.Flush();
      ASSERT_FALSE(decoder.Pending());
      ASSERT_EQ(decoder.Feed("z", round), std::vector<Event>{K('Z', 0, 'z')}) << "round " << round;
    }
  }
}

struct ClickCase {
  const char* name;
  std::string second;  // the second press, after a press of the left button at row 4, col 9
  std::int64_t afterMs;
  Kind expected;
};
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

class DoubleClickCases : public testing::TestWithParam<ClickCase> {};

TEST_P(DoubleClickCases, SecondPress) {
  const ClickCase& c = GetParam();
  KeyDecoder decoder;
  decoder.Feed("\x1b[<0;10;5M", 10000);
  // The release falls halfway between the presses, at 10075 for the 150 ms case, and must not
  // break the pair. The delay counts from the first press, not from this release.
  decoder.Feed("\x1b[<0;10;5m", 10000 + c.afterMs / 2);
  const auto events = decoder.Feed(c.second, 10000 + c.afterMs);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<MouseEvent>(events[0]).kind, c.expected);
}

// The limit of 400 ms is included: 400 still gives a double click, 401 a new press. The last two
// rows are quick enough but differ from the first press in column or button.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClickCases,
    testing::Values(ClickCase{"quick", "\x1b[<0;10;5M", 150, Kind::DoubleClick},
                    ClickCase{"at the limit", "\x1b[<0;10;5M", 400, Kind::DoubleClick},
                    ClickCase{"too slow", "\x1b[<0;10;5M", 401, Kind::Down},
                    ClickCase{"other cell", "\x1b[<0;11;5M", 150, Kind::Down},
                    ClickCase{"other button", "\x1b[<2;10;5M", 150, Kind::Down}),
    [](const testing::TestParamInfo<ClickCase>& info) {
      std::string name = info.param.name;
      // Only spaces are replaced, so a name with other punctuation would need the wider rule used
      // for KeyDecoderCases.
      for (char& ch : name) ch = ch == ' ' ? '_' : ch;
      return name;
    });

TEST(KeyDecoderTest, ThirdQuickPressStartsAgain) {
  KeyDecoder decoder;
  std::vector<Kind> kinds;
  // The presses come at 0, 100, 200 and 300 ms. The third is only 100 ms after the second, yet
  // counts as a first press because the double click used up the pair; the fourth then pairs with
  // the third.
  for (int i = 0; i < 4; ++i) {
    for (const Event& e : decoder.Feed("\x1b[<0;3;3M\x1b[<0;3;3m", 100 * i)) {
      kinds.push_back(std::get<MouseEvent>(e).kind);
    }
  }
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Down, Kind::Up, Kind::DoubleClick, Kind::Up, Kind::Down,
                                      Kind::Up, Kind::DoubleClick, Kind::Up}));
}

}  // namespace
}  // namespace terminal
}  // namespace korva::tk

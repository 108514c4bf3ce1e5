// Turns the bytes a terminal sends into key and mouse events: plain and UTF-8 characters,
// control keys, Alt as an Esc prefix, CSI and SS3 key sequences with xterm modifiers, and
// xterm mouse reports (SGR and the older X10 form).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tk/backend.h"
#include "tk/keys.h"

namespace korva::tk::terminal {

class KeyDecoder {
 public:
  // A second press of the same button on the same cell within this time is a double click.
  static constexpr std::int64_t kDoubleClickMs = 400;

  // Decodes `bytes` that arrived at `nowMs` (any steady clock in milliseconds). A sequence
  // cut short waits for the next call; see Flush.
  std::vector<Event> Feed(std::string_view bytes, std::int64_t nowMs);
  // The input paused: what waits is taken as typed. A lone ESC is the Esc key, ESC and a
  // prefix ('[' or 'O') is Alt with that character, a cut sequence is dropped.
  std::vector<Event> Flush();
  // True when bytes wait for the rest of a sequence (the caller flushes after a pause).
  bool Pending() const { return !pending_.empty(); }
  // Forgets waiting bytes and the last click (the terminal was handed to another program).
  void Reset();

 private:
  std::vector<Event> Decode(bool flushing, std::int64_t nowMs);
  void Track(Event& event, std::int64_t nowMs);

  struct Press {
    int button = 0;
    int row = 0;
    int col = 0;
    std::int64_t timeMs = 0;
  };

  std::string pending_;
  std::int64_t lastFeedMs_ = 0;
  int heldButton_ = 0;       // the button of the last press, for reports that name none
  bool pressValid_ = false;  // lastPress_ may start a double click
  Press lastPress_;
};

}  // namespace korva::tk::terminal

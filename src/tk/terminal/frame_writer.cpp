#include "tk/terminal/frame_writer.h"

#include <curses.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "core/cp437.h"

namespace korva::tk::terminal {

namespace {

std::string Cap(const char* name) {
  // terminfo answers (char*)-1 for a name that is not a string capability.
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

std::string Expand(const std::string& cap, int a) {
  if (cap.empty()) return {};
  const char* text = tiparm(cap.c_str(), a);
  return text ? text : "";
}

std::string Expand(const std::string& cap, int a, int b) {
  if (cap.empty()) return {};
  const char* text = tiparm(cap.c_str(), a, b);
  return text ? text : "";
}

std::string_view RowBytes(const std::vector<Cell>& cells, int row, int cols) {
  static_assert(sizeof(Cell) == 2);
  const auto* first = reinterpret_cast<const char*>(cells.data() + row * cols);
  return {first, static_cast<std::size_t>(cols) * sizeof(Cell)};
}

std::string_view RowBytes(const Screen& screen, int row) {
  const auto* first = reinterpret_cast<const char*>(&screen.at(row, 0));
  return {first, static_cast<std::size_t>(screen.cols()) * sizeof(Cell)};
}

// "ESC [ params m": such sequences join into one, their parameters separated by ';'.
bool IsSgr(std::string_view text) {
  if (text.size() < 3 || text.substr(0, 2) != "\x1b[" || text.back() != 'm') return false;
  const std::string_view params = text.substr(2, text.size() - 3);
  return params.find_first_not_of("0123456789;") == std::string_view::npos;
}

// Rows in a run of moved lines that may differ (a scroll bar's thumb that moved, a bar that
// changed colour) without ending the run: they are sent cell by cell after the scroll.
constexpr int kBridgeRows = 2;
// What a scroll costs in bytes, in rows it must save: setting and restoring the region and
// the cursor moves come to about one row of changed text.
constexpr int kScrollWorthRows = 2;
// The longest stretch of unchanged cells written again rather than jumped over.
constexpr int kFillLimit = 8;

}  // namespace

TermCaps TermCaps::FromTerminfo() {
  TermCaps caps;
  caps.cup = Cap("cup");
  caps.cuf = Cap("cuf");
  caps.hpa = Cap("hpa");
  caps.vpa = Cap("vpa");
  caps.cub1 = Cap("cub1");
  caps.cr = Cap("cr");
  caps.ech = Cap("ech");
  caps.csr = Cap("csr");
  caps.ind = Cap("ind");
  caps.ri = Cap("ri");
  caps.sgr0 = Cap("sgr0");
  caps.bold = Cap("bold");
  caps.rev = Cap("rev");
  caps.setaf = Cap("setaf");
  caps.setab = Cap("setab");
  caps.clear = Cap("clear");
  caps.civis = Cap("civis");
  caps.cnorm = Cap("cnorm");
  caps.lastCellScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  caps.bce = tigetflag("bce") > 0;
  return caps;
}

FrameWriter::FrameWriter(TermCaps caps, ColorMode mode, int pairLimit)
    : caps_(std::move(caps)), styles_(mode, pairLimit), pairColors_{{-1, -1}} {
  for (int code = 0; code < 256; ++code) {
    glyphs_[static_cast<std::size_t>(code)] = Cp437ToUtf8(std::string(1, static_cast<char>(code)));
  }
  for (int color = 0; color < 16; ++color) {
    setaf_[static_cast<std::size_t>(color)] = Expand(caps_.setaf, color);
    setab_[static_cast<std::size_t>(color)] = Expand(caps_.setab, color);
  }
  sgrJoins_ = IsSgr(caps_.bold) && IsSgr(caps_.rev);
  for (int color = 0; color < 16; ++color) {
    sgrJoins_ = sgrJoins_ && IsSgr(setaf_[static_cast<std::size_t>(color)]) &&
                IsSgr(setab_[static_cast<std::size_t>(color)]);
  }
}

void FrameWriter::Invalidate() {
  valid_ = false;
  look_.reset();
  at_.reset();
  cursorShown_.reset();
}

std::string FrameWriter::Frame(const Screen& screen, int terminalRows) {
  out_.clear();
  if (!valid_ || screen.rows() != rows_ || screen.cols() != cols_) Start(screen);
  // A cursor that goes away is hidden before the cells go out; one that comes is shown once
  // they are out and it stands in its place.
  if (!screen.cursor) ShowCursor(false);
  Scroll(screen, std::max(terminalRows, rows_));
  for (int row = 0; row < rows_; ++row) DrawRow(screen, row);
  if (screen.cursor) {
    MoveTo(screen.cursor->row, screen.cursor->col, screen);
    ShowCursor(true);
  }
  return out_;
}

void FrameWriter::Start(const Screen& screen) {
  if (screen.cols() != cols_) cup_.clear();
  rows_ = screen.rows();
  cols_ = screen.cols();
  shown_.assign(static_cast<std::size_t>(rows_ * cols_), Cell{});
  rowKnown_.assign(static_cast<std::size_t>(rows_), false);
  // Blank with the terminal's own colours, also what lies beyond the screen.
  out_ += caps_.sgr0;
  out_ += caps_.clear;
  look_ = Look{};
  at_.reset();
  valid_ = true;
}

const std::string& FrameWriter::Memo(std::vector<std::string>& memo, const std::string& cap,
                                     int n) {
  static const std::string none;
  if (cap.empty() || n < 0) return none;
  const auto at = static_cast<std::size_t>(n);
  if (memo.size() <= at) memo.resize(at + 1);
  if (memo[at].empty()) memo[at] = Expand(cap, n);
  return memo[at];
}

const std::string& FrameWriter::Cup(int row, int col) const {
  const auto at = static_cast<std::size_t>(row * cols_ + col);
  if (cup_.size() <= at) cup_.resize(static_cast<std::size_t>(rows_ * cols_));
  if (cup_[at].empty()) cup_[at] = Expand(caps_.cup, row, col);
  return cup_[at];
}

const FrameWriter::Look& FrameWriter::LookOf(std::uint8_t attr) {
  auto& known = looks_[attr];
  if (known) return *known;
  const DrawStyle style = styles_.For(attr);
  for (const PairDefinition& p : styles_.TakeNewPairs()) {
    if (pairColors_.size() <= static_cast<std::size_t>(p.pair))
      pairColors_.resize(static_cast<std::size_t>(p.pair) + 1, {-1, -1});
    pairColors_[static_cast<std::size_t>(p.pair)] = {p.fg, p.bg};
  }
  const auto [fg, bg] = pairColors_[static_cast<std::size_t>(style.pair)];
  known = Look{fg, bg, style.bold, style.reverse};
  return *known;
}

bool FrameWriter::RowKnownEqual(const Screen& screen, int row) const {
  return rowKnown_[static_cast<std::size_t>(row)] &&
         RowBytes(shown_, row, cols_) == RowBytes(screen, row);
}

// Lines that moved up or down as a block are moved by the terminal in a scrolling region:
// a few bytes instead of every cell of every line. The best block is the one that leaves the
// most lines in place, found by comparing the rows' hashes at every distance.
void FrameWriter::Scroll(const Screen& screen, int terminalRows) {
  if (caps_.csr.empty() || caps_.cup.empty()) return;
  const std::hash<std::string_view> hash;
  std::vector<std::size_t> before(static_cast<std::size_t>(rows_));
  std::vector<std::size_t> after(static_cast<std::size_t>(rows_));
  std::vector<bool> inPlace(static_cast<std::size_t>(rows_));
  int changed = 0;
  for (int row = 0; row < rows_; ++row) {
    inPlace[static_cast<std::size_t>(row)] = RowKnownEqual(screen, row);
    if (!inPlace[static_cast<std::size_t>(row)]) ++changed;
  }
  if (changed < kScrollWorthRows) return;
  for (int row = 0; row < rows_; ++row) {
    before[static_cast<std::size_t>(row)] = hash(RowBytes(shown_, row, cols_));
    after[static_cast<std::size_t>(row)] = hash(RowBytes(screen, row));
  }

  struct Choice {
    int gain = kScrollWorthRows - 1;
    int top = 0;
    int bottom = 0;
    int shift = 0;
  } best;
  // New row `row` shows what old row `row + shift` showed.
  const auto moved = [&](int row, int shift) {
    const int from = row + shift;
    const auto f = static_cast<std::size_t>(from);
    return rowKnown_[f] && before[f] == after[static_cast<std::size_t>(row)] &&
           RowBytes(shown_, from, cols_) == RowBytes(screen, row);
  };
  // Only distances at which enough changed rows find their old line are looked at closely.
  std::vector<int> votes(static_cast<std::size_t>(2 * rows_));
  for (int row = 0; row < rows_; ++row) {
    if (inPlace[static_cast<std::size_t>(row)]) continue;
    const std::size_t h = after[static_cast<std::size_t>(row)];
    for (int from = 0; from < rows_; ++from) {
      if (from != row && before[static_cast<std::size_t>(from)] == h)
        ++votes[static_cast<std::size_t>(from - row + rows_)];
    }
  }
  for (int shift = -(rows_ - 1); shift < rows_; ++shift) {
    if (shift == 0 || (shift > 0 ? caps_.ind.empty() : caps_.ri.empty())) continue;
    if (votes[static_cast<std::size_t>(shift + rows_)] <= best.gain) continue;
    const int first = std::max(0, -shift);
    const int last = std::min(rows_, rows_ - shift) - 1;
    int start = -1, end = -1, gain = 0, misses = 0;
    const auto close = [&] {
      // Lines that were right already only take from a run's gain.
      if (start < 0 || gain <= best.gain) {
        start = -1;
        gain = misses = 0;
        return;
      }
      // A row next to the run that is nearer its old line than what it shows now (a scroll
      // bar's arrow or thumb beside it) goes with the run.
      const auto nearer = [&](int row) {
        return !inPlace[static_cast<std::size_t>(row)] &&
               Differing(screen, row, row + shift) < Differing(screen, row, row);
      };
      while (start > first && nearer(start - 1)) --start;
      while (end < last && nearer(end + 1)) ++end;
      // The region spans the old lines and the new: the lines scrolled out at one end and
      // the blank ones coming in at the other.
      const int top = std::min(start, start + shift);
      const int bottom = std::max(end, end + shift);
      // Rows of the region that were right already and that the scroll would spoil.
      int lost = 0;
      for (int row = top; row <= bottom; ++row) {
        const bool kept = row + shift >= top && row + shift <= bottom && moved(row, shift);
        if (inPlace[static_cast<std::size_t>(row)] && !kept) ++lost;
      }
      if (gain - lost > best.gain) best = Choice{gain - lost, top, bottom, shift};
      start = -1;
      gain = misses = 0;
    };
    for (int row = first; row <= last; ++row) {
      if (moved(row, shift)) {
        if (start < 0) start = row;
        end = row;
        misses = 0;
        if (!inPlace[static_cast<std::size_t>(row)]) ++gain;
        continue;
      }
      if (start >= 0 && ++misses > kBridgeRows) close();
    }
    close();
  }
  if (best.shift != 0) EmitScroll(best.top, best.bottom, best.shift, terminalRows);
}

int FrameWriter::Differing(const Screen& screen, int row, int shownRow) const {
  if (!rowKnown_[static_cast<std::size_t>(shownRow)]) return cols_;
  int count = 0;
  for (int col = 0; col < cols_; ++col) count += Shown(shownRow, col) != screen.at(row, col);
  return count;
}

void FrameWriter::EmitScroll(int top, int bottom, int shift, int terminalRows) {
  out_ += Expand(caps_.csr, top, bottom);
  // Setting the region homes the cursor on most terminals.
  out_ += Cup(shift > 0 ? bottom : top, 0);
  const std::string& step = shift > 0 ? caps_.ind : caps_.ri;
  for (int i = 0; i < std::abs(shift); ++i) out_ += step;
  out_ += Expand(caps_.csr, 0, terminalRows - 1);
  at_.reset();
  const auto rowAt = [this](int row) { return shown_.begin() + row * cols_; };
  if (shift > 0) {
    std::copy(rowAt(top + shift), rowAt(bottom + 1), rowAt(top));
    std::copy(rowKnown_.begin() + top + shift, rowKnown_.begin() + bottom + 1,
              rowKnown_.begin() + top);
    std::fill(rowKnown_.begin() + bottom + 1 - shift, rowKnown_.begin() + bottom + 1, false);
  } else {
    std::copy_backward(rowAt(top), rowAt(bottom + 1 + shift), rowAt(bottom + 1));
    std::copy_backward(rowKnown_.begin() + top, rowKnown_.begin() + bottom + 1 + shift,
                       rowKnown_.begin() + bottom + 1);
    std::fill(rowKnown_.begin() + top, rowKnown_.begin() + top - shift, false);
  }
}

void FrameWriter::DrawRow(const Screen& screen, int row) {
  if (RowKnownEqual(screen, row)) return;
  const bool known = rowKnown_[static_cast<std::size_t>(row)];
  for (int col = 0; col < cols_; ++col) {
    const Cell& want = screen.at(row, col);
    if (known && Shown(row, col) == want) continue;
    // Such a terminal scrolls as the last cell is written: that cell stays as it is.
    if (caps_.lastCellScrolls && row == rows_ - 1 && col == cols_ - 1) continue;
    MoveTo(row, col, screen);
    SetLook(LookOf(want.attr));
    if (const int blanks = BlankRun(screen, row, col); blanks > 0) {
      out_ += Memo(ech_, caps_.ech, blanks);
      std::fill_n(&Shown(row, col), blanks, want);
      col += blanks - 1;
      continue;  // the cursor stays where it was
    }
    PutGlyph(row, col, want);
  }
  rowKnown_[static_cast<std::size_t>(row)] = true;
}

// How many cells from (row, col) on are spaces in the look now set, where blanking them with
// one string and moving past them is shorter than writing them; else 0.
int FrameWriter::BlankRun(const Screen& screen, int row, int col) const {
  // Shorter runs never pay for the two strings.
  constexpr int kShortest = 6;
  if (caps_.ech.empty() || caps_.cuf.empty() || !caps_.bce || !look_ || look_->reverse) return 0;
  const Cell first = screen.at(row, col);
  if (first.ch != ' ') return 0;
  int end = col;
  while (end < cols_ && screen.at(row, end) == first) ++end;
  const int count = end - col;
  if (count < kShortest) return 0;
  const std::size_t cost =
      Memo(ech_, caps_.ech, count).size() + Memo(cuf_, caps_.cuf, count).size();
  return static_cast<std::size_t>(count) <= cost ? 0 : count;
}

// The fewest bytes that take the cursor from where it stands to (row, col).
std::string_view FrameWriter::ShortestMove(int row, int col) const {
  std::string_view best = Cup(row, col);
  if (!at_) return best;
  const auto consider = [&best](std::string_view move) {
    if (!move.empty() && move.size() < best.size()) best = move;
  };
  if (at_->row == row) {
    consider(Memo(hpa_, caps_.hpa, col));
    if (col > at_->col) consider(Memo(cuf_, caps_.cuf, col - at_->col));
    if (col == at_->col - 1) consider(caps_.cub1);
    if (col == 0) consider(caps_.cr);
  } else if (at_->col == col) {
    consider(Memo(vpa_, caps_.vpa, row));
  }
  return best;
}

void FrameWriter::MoveTo(int row, int col, const Screen& screen) {
  if (at_ && at_->row == row && at_->col == col) return;
  const std::string_view move = ShortestMove(row, col);
  if (at_ && at_->row == row && at_->col < col && col - at_->col <= kFillLimit && look_) {
    // The cells in between, sent again as they are, where that is shorter.
    bool fill = rowKnown_[static_cast<std::size_t>(row)];
    std::size_t bytes = 0;
    for (int c = at_->col; fill && c < col; ++c) {
      const Cell& cell = screen.at(row, c);
      fill = Shown(row, c) == cell && LookOf(cell.attr) == *look_;
      bytes += glyphs_[cell.ch].size();
    }
    if (fill && bytes < move.size()) {
      for (int c = at_->col; c < col; ++c) out_ += glyphs_[screen.at(row, c).ch];
      at_ = CellPos{row, col};
      return;
    }
  }
  out_ += move;
  at_ = CellPos{row, col};
}

void FrameWriter::SetLook(const Look& look) {
  if (look_ && *look_ == look) return;
  // Attributes are taken away only all at once.
  const bool reset = !look_ || (look_->bold && !look.bold) || (look_->reverse && !look.reverse) ||
                     (look_->fg >= 0 && look.fg < 0) || (look_->bg >= 0 && look.bg < 0);
  if (reset) {
    out_ += caps_.sgr0;
    look_ = Look{};
  }
  std::vector<const std::string*> parts;
  if (look.bold && !look_->bold) parts.push_back(&caps_.bold);
  if (look.reverse && !look_->reverse) parts.push_back(&caps_.rev);
  if (look.fg >= 0 && look.fg != look_->fg)
    parts.push_back(&setaf_[static_cast<std::size_t>(look.fg)]);
  if (look.bg >= 0 && look.bg != look_->bg)
    parts.push_back(&setab_[static_cast<std::size_t>(look.bg)]);
  if (sgrJoins_ && parts.size() > 1) {
    out_ += "\x1b[";
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) out_ += ';';
      out_.append(*parts[i], 2, parts[i]->size() - 3);
    }
    out_ += 'm';
  } else {
    for (const std::string* part : parts) out_ += *part;
  }
  look_ = look;
}

void FrameWriter::PutGlyph(int row, int col, const Cell& cell) {
  out_ += glyphs_[cell.ch];
  Shown(row, col) = cell;
  // After the last column the cursor waits to wrap, or has wrapped: where is not certain.
  if (col + 1 < cols_) {
    at_ = CellPos{row, col + 1};
  } else {
    at_.reset();
  }
}

void FrameWriter::ShowCursor(bool shown) {
  if (cursorShown_ == shown) return;
  out_ += shown ? caps_.cnorm : caps_.civis;
  cursorShown_ = shown;
}

}  // namespace korva::tk::terminal

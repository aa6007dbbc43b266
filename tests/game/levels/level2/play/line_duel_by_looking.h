#pragma once
// The line duel against Theresa from the screen alone, as a person plays it:
// each chip reads its kind ("1" to "4"), the cells stand in rows and
// columns; each of the player's counter icons reads its kind ("You 1") and
// climbs to the mark of the full counter ("12") above its bar. Each turn the
// longest line of a kind whose counter is short is dragged, else the longest
// line of the cutting kind; a notice is answered by its OK. The game's state
// is never asked.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::level2_visits {

namespace duel_looks {

inline constexpr int kKinds = 4;
// Kinds 1 to 3 fill the player's counters; the fourth cuts Theresa's.
inline constexpr int kCountedKinds = 3;
inline constexpr int kShortestLine = 3;
inline constexpr const char* kIconWord = "You ";
inline constexpr const char* kFullWord = "12";
inline constexpr const char* kNoticeWord = "OK";
// Cells of one row or column lie this close across.
inline constexpr double kSameLine = 20.0;
// A turn: the player's line and Theresa's, each 0.9 s, and a margin.
inline constexpr double kTurnWait = 2.0;
inline constexpr double kNoticeWait = 2.0;
inline constexpr int kTurnBound = 400;
// The board is gone this many looks in a row once the duel is won.
inline constexpr int kLooksWithoutBoard = 3;
// Paths tried at most for one board: a big group of one kind has very many.
inline constexpr int kSearchBudget = 200000;

struct Cell {
  int row = 0;
  int col = 0;
};

// The board as read: kinds by row and column (0 where no chip reads), and
// where each cell stands on the screen.
struct Board {
  std::vector<std::vector<int>> kind;
  std::vector<std::vector<platform::Vec2>> at;

  int Rows() const { return static_cast<int>(kind.size()); }
  int Cols() const { return kind.empty() ? 0 : static_cast<int>(kind.front().size()); }
  int KindAt(Cell c) const {
    if (c.row < 0 || c.col < 0 || c.row >= Rows() || c.col >= Cols()) return 0;
    return kind[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)];
  }
};

inline std::optional<int> ChipKind(const std::string& text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '0' + kKinds) return std::nullopt;
  return text[0] - '0';
}

// The middles of the lines the values gather on, in order.
inline std::vector<double> LinesOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::vector<double> lines;
  std::vector<int> counts;
  for (double v : values) {
    if (!lines.empty() && v - lines.back() / counts.back() <= kSameLine) {
      lines.back() += v;
      ++counts.back();
    } else {
      lines.push_back(v);
      counts.push_back(1);
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i] /= counts[i];
  return lines;
}

inline int NearestLine(const std::vector<double>& lines, double v) {
  int best = 0;
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (std::abs(lines[i] - v) < std::abs(lines[static_cast<std::size_t>(best)] - v))
      best = static_cast<int>(i);
  return best;
}

inline Board ReadBoard(const ScreenReading& screen) {
  std::vector<presenter::ShownWord> chips;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (ChipKind(w.text)) chips.push_back(w);
  std::vector<double> xs, ys;
  for (const presenter::ShownWord& w : chips) {
    xs.push_back(w.shape.Center().x);
    ys.push_back(w.shape.Center().y);
  }
  const std::vector<double> cols = LinesOf(xs);
  const std::vector<double> rows = LinesOf(ys);
  Board board;
  board.kind.assign(rows.size(), std::vector<int>(cols.size(), 0));
  board.at.assign(rows.size(), std::vector<platform::Vec2>(cols.size()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < cols.size(); ++c) board.at[r][c] = {cols[c], rows[r]};
  for (const presenter::ShownWord& w : chips) {
    const auto r = static_cast<std::size_t>(NearestLine(rows, w.shape.Center().y));
    const auto c = static_cast<std::size_t>(NearestLine(cols, w.shape.Center().x));
    board.kind[r][c] = *ChipKind(w.text);
  }
  return board;
}

// Which of the player's counters stand full: the icon has climbed to the
// mark above its bar.
inline std::array<bool, kCountedKinds> FullCounters(const ScreenReading& screen) {
  std::array<bool, kCountedKinds> full{};
  const std::vector<presenter::ShownWord> labels = screen.Words(presenter::ShownWord::Kind::Label);
  std::vector<platform::Rect> marks;
  for (const presenter::ShownWord& w : labels)
    if (w.text == kFullWord) marks.push_back(w.shape);
  constexpr double kTouch = 1.0;
  for (const presenter::ShownWord& w : labels) {
    if (!w.text.starts_with(kIconWord)) continue;
    const std::optional<int> kind = ChipKind(w.text.substr(std::string(kIconWord).size()));
    if (!kind || *kind > kCountedKinds || marks.empty()) continue;
    const auto mark =
        std::min_element(marks.begin(), marks.end(), [&](const auto& a, const auto& b) {
          return std::abs(a.Center().x - w.shape.Center().x) <
                 std::abs(b.Center().x - w.shape.Center().x);
        });
    full[static_cast<std::size_t>(*kind - 1)] = w.shape.y <= mark->y + mark->h + kTouch;
  }
  return full;
}

// 2 for a kind that fills a short counter, 1 for the cutting kind, 0 for a
// kind whose counter is full.
inline int Worth(int kind, const std::array<bool, kCountedKinds>& full) {
  if (kind > kCountedKinds) return 1;
  return full[static_cast<std::size_t>(kind - 1)] ? 0 : 2;
}

class LineSearch {
 public:
  LineSearch(const Board& board, const std::array<bool, kCountedKinds>& full)
      : board_(board), full_(full) {}

  // The line to drag: the most worth, then the longest; empty for none.
  std::vector<Cell> Best() {
    for (int r = 0; r < board_.Rows(); ++r)
      for (int c = 0; c < board_.Cols(); ++c) {
        if (board_.KindAt({r, c}) == 0) continue;
        path_ = {{r, c}};
        Extend();
      }
    return best_;
  }

 private:
  bool InPath(Cell c) const {
    return std::any_of(path_.begin(), path_.end(),
                       [&](Cell p) { return p.row == c.row && p.col == c.col; });
  }
  void Keep() {
    if (static_cast<int>(path_.size()) < kShortestLine) return;
    const int worth = Worth(board_.KindAt(path_.front()), full_);
    if (worth > best_worth_ || (worth == best_worth_ && path_.size() > best_.size())) {
      best_ = path_;
      best_worth_ = worth;
    }
  }
  void Extend() {
    if (--budget_ < 0) return;
    Keep();
    const Cell last = path_.back();
    const int kind = board_.KindAt(last);
    for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
      const Cell next{last.row + step.row, last.col + step.col};
      if (board_.KindAt(next) != kind || InPath(next)) continue;
      path_.push_back(next);
      Extend();
      path_.pop_back();
    }
  }

  const Board& board_;
  const std::array<bool, kCountedKinds>& full_;
  std::vector<Cell> path_;
  std::vector<Cell> best_;
  int best_worth_ = -1;
  int budget_ = kSearchBudget;
};

// The OK of a notice, where it reads.
inline std::optional<platform::Vec2> NoticeButton(const ScreenReading& screen) {
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Text))
    if (w.text == kNoticeWord) return w.box.Center();
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (w.text == kNoticeWord) return w.box.Center();
  return std::nullopt;
}

template <class Hand>
void DragAlong(Hand& hand, const Board& board, const std::vector<Cell>& line) {
  const auto at = [&](Cell c) {
    return board.at[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)];
  };
  hand.PressAt(at(line.front()));
  for (std::size_t i = 1; i < line.size(); ++i) hand.MoveTo(at(line[i]));
  hand.ReleaseAt(at(line.back()));
}

}  // namespace duel_looks

// "" once the board is gone after the duel, else what stopped the player.
template <class Hand>
std::string PlayLineDuelByLooking(Hand& hand) {
  using namespace duel_looks;
  int without_board = 0;
  bool played = false;
  for (int turn = 0; turn < kTurnBound; ++turn) {
    if (!hand.WaitInputFree()) return "the board stays locked at turn " + std::to_string(turn);
    const presenter::SceneRenderer* scene = hand.Screen();
    if (!scene) return "nothing is drawn";
    const ScreenReading screen(*scene);
    if (const std::optional<platform::Vec2> ok = NoticeButton(screen)) {
      hand.PressAt(*ok);
      hand.ReleaseAt(*ok);
      hand.Wait(kNoticeWait);
      continue;
    }
    const Board board = ReadBoard(screen);
    if (board.Rows() == 0) {
      if (!played) return "no chip reads its kind";
      if (++without_board >= kLooksWithoutBoard) return "";
      hand.Wait(kTurnWait);
      continue;
    }
    without_board = 0;
    const std::vector<Cell> line = LineSearch(board, FullCounters(screen)).Best();
    if (line.empty()) {
      hand.Wait(kTurnWait);
      continue;
    }
    DragAlong(hand, board, line);
    played = true;
    hand.Wait(kTurnWait);
  }
  return "no win in " + std::to_string(kTurnBound) + " turns";
}

}  // namespace testing_support::level2_visits

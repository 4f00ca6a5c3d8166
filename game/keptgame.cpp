/*
 * Turns a kept game into framed bytes and back, refusing whatever does not fit. EncodeKeptGame
 * lets WriteBody lay the fields out through a Writer, then wraps them with header and checksum.
 * DecodeKeptGame goes the other way: first line, version, length, checksum, and only then
 * ReadBody, which takes the fields from a Reader in the order WriteBody wrote them. The Reader
 * remembers its first failure, so ReadBody can read straight on and test once near the end.
 * Consistent then compares fields that are each in range but may contradict one another.
 */
#include "game/keptgame.h"

#include <array>
#include <optional>

namespace quadrilla {
namespace {

// The first line of the file: the program and the kind of file.
constexpr std::string_view kMagic = "Quadrilla: gespeichertes Spiel\n";
// First line, 16-bit version and 32-bit length: 31 + 2 + 4 = 37 bytes before the body.
constexpr std::size_t kHeaderSize = kMagic.size() + 2 + 4;
constexpr std::size_t kCrcSize = 4;
// More clues than a round can show are damage (a square is read at most
// once per figure found, 64 squares and at most 32 figures).
constexpr std::uint32_t kMostClues = 64 * 33;
// Also bounds a clue's foundBefore, which runs from 0 to 32; hence the 33 readings per square
// above.
constexpr std::uint32_t kMostFound = 32;

// The common reflected CRC-32: start with all ones, take one table step per byte, invert at the
// end. The table is built once, on the first call.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

class Writer {
 public:
  void U8(unsigned value) { out_.push_back(static_cast<char>(value & 0xFFu)); }
  void Flag(bool value) { U8(value ? 1 : 0); }
  void U16(std::uint32_t value) { Bytes(value, 2); }
  void U32(std::uint32_t value) { Bytes(value, 4); }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void At(Square square) {
    U8(static_cast<unsigned>(square.col));
    U8(static_cast<unsigned>(square.row));
  }
  // One byte per square: 0 for an empty one, otherwise the kind's number plus one, so that kind 0
  // stays distinct from no figure.
  void Figures(const Board& board) {
    ForEachSquare([&](Square s) { U8(board(s) ? static_cast<unsigned>(*board(s)) + 1 : 0); });
  }
  void Flags(const SquareFlags& flags) {
    ForEachSquare([&](Square s) { Flag(flags(s)); });
  }
  // One bit per kind, so the list's order is lost; Reader::Kinds puts the kinds back in display
  // order.
  void Kinds(const KindList& kinds) {
    unsigned mask = 0;
    for (const Kind kind : kinds) mask |= 1u << static_cast<unsigned>(kind);
    U8(mask);
  }
  std::string& bytes() { return out_; }

  // Column by column: (1,1), (1,2) and so on. Writer and Reader share this walk, so the order of
  // squares cannot differ between them; changing it changes the format.
  template <typename F>
  static void ForEachSquare(F&& f) {
    for (int col = 1; col <= kBoardSize; ++col)
      for (int row = 1; row <= kBoardSize; ++row) f(Square{col, row});
  }

 private:
  // Lowest byte first: 300 as four bytes is 2C 01 00 00.
  void Bytes(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) U8(value >> (8 * i));
  }
  std::string out_;
};

// Reads the body; any value out of its range or past the end fails it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}
  bool ok() const { return ok_; }
  // Also true after a failure, because Fail moves to the end; ask ok() as well.
  bool AtEnd() const { return pos_ == in_.size(); }

  unsigned U8(unsigned most = 255) {
    if (pos_ >= in_.size()) return Fail();
    const unsigned value = static_cast<unsigned char>(in_[pos_++]);
    // The 0 that Fail returns lies within each caller's range, so a cast to an enum still gets a
    // valid value.
    return value <= most ? value : Fail();
  }
  bool Flag() { return U8(1) == 1; }
  std::uint32_t U32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{U8()} << (8 * i);
    return value;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::int32_t I32In(std::int32_t least, std::int32_t most) {
    const std::int32_t value = I32();
    return value >= least && value <= most ? value : static_cast<std::int32_t>(Fail());
  }
  Square At() {
    const int col = static_cast<int>(U8(kBoardSize));
    const int row = static_cast<int>(U8(kBoardSize));
    // U8 lets 0 through, but columns and rows start at 1. The start square stands in so that
    // callers go on with a square on the board.
    if (!OnBoard(col, row)) {
      Fail();
      return kStartSquare;
    }
    return {col, row};
  }
  Figure OneFigure() {
    const unsigned code = U8(kKindCount);
    return code == 0 ? kNoFigure : Figure(static_cast<Kind>(code - 1));
  }
  // For places where a figure must be: the code 0, no figure, is a failure here, and the pawn
  // returned is a mere filler.
  Kind OneKind() {
    const Figure figure = OneFigure();
    if (!figure) Fail();
    return figure.value_or(Kind::Pawn);
  }
  Board Figures() {
    Board board;
    Writer::ForEachSquare([&](Square s) { board(s) = OneFigure(); });
    return board;
  }
  SquareFlags Flags() {
    SquareFlags flags;
    Writer::ForEachSquare([&](Square s) { flags(s) = Flag(); });
    return flags;
  }
  KindList Kinds() {
    const unsigned mask = U8((1u << kKindCount) - 1);
    KindList list;
    for (const Kind kind : kKindsInDisplayOrder)
      if (mask & (1u << static_cast<unsigned>(kind))) list.kinds[static_cast<std::size_t>(list.count++)] = kind;
    return list;
  }
  // Failure is final: with the position at the end, each later read fails too, and no call sets
  // ok_ back to true.
  unsigned Fail() {
    ok_ = false;
    pos_ = in_.size();
    return 0;
  }

 private:
  std::string_view in_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// The order of these calls is the format, and ReadBody must mirror it. A field added, dropped or
// moved here needs the same change there and a new kKeptGameVersion. The tick reading is left out.
void WriteBody(Writer& w, const KeptGame& kept) {
  const GameState& s = kept.state;
  w.U8(static_cast<unsigned>(s.options.duration));
  w.U8(static_cast<unsigned>(s.options.sets));
  w.Flag(s.options.protectedArea);
  w.Flag(s.options.soundEffects);
  w.Flag(s.options.noGuessing);
  w.U8(static_cast<unsigned>(s.phase));
  w.Figures(s.deal);
  w.Figures(s.board);
  // As the rules left them: after an explosion they still count the figure
  // that went with the queen.
  for (const Kind kind : kKindsInDisplayOrder) w.Flags(s.threats.Of(kind));
  w.Flags(s.closedLids);
  w.At(s.queen);
  w.I32(s.secondsLeft);
  w.I32(s.score);
  w.I32(s.roundStartScore);
  w.I32(s.errors);
  w.I32(s.found);
  w.U8(static_cast<unsigned>(s.lives));
  w.Flag(s.hint.has_value());
  // Written without a hint too, as the start square and action 0, so the fields after it keep
  // their place.
  w.At(s.hint ? s.hint->square : kStartSquare);
  w.U8(s.hint ? static_cast<unsigned>(s.hint->action) : 0);
  w.Flag(s.hintUsed);

  // The record's squares of found figures are not written; Observations::Restored rebuilds them
  // from the list of finds.
  const Observations& seen = kept.seen;
  w.U8(static_cast<unsigned>(seen.options().sets));
  w.Flag(seen.options().protectedArea);
  w.Flag(seen.options().startCornerFree);
  w.Flags(seen.knownEmpty());
  w.U32(static_cast<std::uint32_t>(seen.found().size()));
  for (const FoundFigure& f : seen.found()) {
    w.At(f.square);
    w.U8(static_cast<unsigned>(f.kind) + 1);
  }
  w.U32(static_cast<std::uint32_t>(seen.clues().size()));
  for (const Clue& clue : seen.clues()) {
    w.At(clue.at);
    w.Kinds(clue.shown);
    w.U8(static_cast<unsigned>(clue.foundBefore));
  }
  w.At(seen.queen());
}

// A state no command of the rules can leave is damage too: the game must
// be able to go on from whatever it reads.
bool Consistent(const GameState& s, const Observations& seen) {
  // A game is kept only with its round dealt (never while it waits for a deal).
  if (s.phase == Phase::NoGame || s.phase == Phase::Dealing || s.phase == Phase::GameOver) return false;
  // ReadBody accepts 0 lives, but a game without a life left is over and cannot be continued.
  if (s.lives < 1 || s.lives > kLives) return false;
  const int toFind = s.options.sets == FigureSets::One ? 16 : 32;
  // The reader allows up to 32 finds whatever the options; with one set, 17 are already too many.
  if (s.found > toFind || s.errors > 5) return false;
  if (static_cast<int>(seen.found().size()) != s.found) return false;
  for (int col = 1; col <= kBoardSize; ++col)
    for (int row = 1; row <= kBoardSize; ++row) {
      // A hidden figure was dealt there.
      if (s.board(col, row) && s.board(col, row) != s.deal(col, row)) return false;
    }
  // A found figure must have been dealt on its square with the same kind, and must be gone from
  // the hidden ones.
  for (const FoundFigure& f : seen.found())
    if (s.deal(f.square) != f.kind || s.board(f.square)) return false;
  // foundBefore counts finds already made, so it cannot exceed the finds of the whole round.
  for (const Clue& clue : seen.clues())
    if (clue.foundBefore > s.found) return false;
  // The record keeps the number of sets as 1 or 2, the state as an enum; both must describe the
  // same deal.
  return seen.options().sets == (s.options.sets == FigureSets::One ? 1 : 2) &&
         seen.options().protectedArea == s.options.protectedArea;
}

std::optional<KeptGame> ReadBody(Reader& r) {
  GameState s;
  // Each enum is read with its last enumerator as the limit, here 2 for Genius; raise the limit
  // when an enumerator is added.
  s.options.duration = static_cast<RoundDuration>(r.U8(2));
  s.options.sets = static_cast<FigureSets>(r.U8(1));
  s.options.protectedArea = r.Flag();
  s.options.soundEffects = r.Flag();
  s.options.noGuessing = r.Flag();
  s.phase = static_cast<Phase>(r.U8(static_cast<unsigned>(Phase::GameOver)));
  s.deal = r.Figures();
  s.board = r.Figures();
  for (const Kind kind : kKindsInDisplayOrder) s.threats.Of(kind) = r.Flags();
  s.closedLids = r.Flags();
  s.queen = r.At();
  s.secondsLeft = r.I32In(0, 300);
  s.score = r.I32();
  s.roundStartScore = r.I32();
  s.errors = r.I32In(0, 5);
  s.found = r.I32In(0, 32);
  s.lives = static_cast<int>(r.U8(kLives));
  const bool hint = r.Flag();
  const Square hintSquare = r.At();
  const unsigned hintAction = r.U8(static_cast<unsigned>(HintAction::ReadAgain));
  if (hint) {
    s.hint = HintMove{hintSquare, static_cast<HintAction>(hintAction)};
  } else if (hintSquare != kStartSquare || hintAction != 0) {
    r.Fail();  // no hint is written one way only
  }
  s.hintUsed = r.Flag();

  DealOptions deal;
  deal.sets = static_cast<int>(r.U8(2));
  deal.protectedArea = r.Flag();
  deal.startCornerFree = r.Flag();
  const SquareFlags knownEmpty = r.Flags();
  std::vector<FoundFigure> found;
  const std::uint32_t foundCount = r.U32();
  // The count is checked before the loop, so a damaged one cannot make the list grow without
  // bound; Fail clears ok() and the loop never starts.
  if (foundCount > kMostFound) r.Fail();
  for (std::uint32_t i = 0; i < foundCount && r.ok(); ++i) {
    const Square square = r.At();
    found.push_back({square, r.OneKind()});
  }
  std::vector<Clue> clues;
  const std::uint32_t clueCount = r.U32();
  if (clueCount > kMostClues) r.Fail();
  for (std::uint32_t i = 0; i < clueCount && r.ok(); ++i) {
    const Square at = r.At();
    const KindList shown = r.Kinds();
    clues.push_back({at, shown, static_cast<int>(r.U8(kMostFound))});
  }
  const Square queen = r.At();
  // Bytes left over are as wrong as missing ones. The test for sets catches the 0 that U8(2)
  // admits. Restored uses the squares as indexes, so it must come after these checks.
  if (!r.ok() || !r.AtEnd() || deal.sets < 1) return std::nullopt;
  KeptGame kept{s, Observations::Restored(deal, knownEmpty, std::move(found), std::move(clues), queen)};
  if (!Consistent(kept.state, kept.seen)) return std::nullopt;
  return kept;
}

}  // namespace

std::string EncodeKeptGame(const KeptGame& kept) {
  Writer body;
  WriteBody(body, kept);
  return FramedKeptGameBody(body.bytes());
}

std::string FramedKeptGameBody(std::string_view body) {
  Writer file;
  file.bytes() = kMagic;
  file.U16(kKeptGameVersion);
  file.U32(static_cast<std::uint32_t>(body.size()));
  file.bytes() += body;
  // The checksum is taken before its own four bytes are appended, and covers first line, version,
  // length and body.
  file.U32(Crc32(file.bytes()));
  return std::move(file.bytes());
}

std::variant<KeptGame, KeptGameFault> DecodeKeptGame(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) {
    // The start of the line, cut short, is still ours, only damaged.
    const bool cutMagic = bytes.size() < kMagic.size() && kMagic.substr(0, bytes.size()) == bytes;
    // Empty input matches a start of length zero and so counts as damaged.
    return cutMagic ? KeptGameFault::Damaged : KeptGameFault::NotOurs;
  }
  if (bytes.size() < kHeaderSize) return KeptGameFault::Damaged;
  Reader header(bytes.substr(kMagic.size(), 6));
  const unsigned version = header.U8() | (header.U8() << 8);
  const std::uint32_t length = header.U32();
  // Judged before length and checksum, since another version may frame its body differently and
  // should not be reported as damaged.
  if (version > kKeptGameVersion) return KeptGameFault::NewerVersion;
  if (version != kKeptGameVersion) return KeptGameFault::OtherVersion;
  // The size must match exactly: a body of 500 bytes needs 37 + 500 + 4 = 541.
  if (bytes.size() != kHeaderSize + std::size_t{length} + kCrcSize) return KeptGameFault::Damaged;
  Reader crc(bytes.substr(bytes.size() - kCrcSize));
  if (crc.U32() != Crc32(bytes.substr(0, bytes.size() - kCrcSize))) return KeptGameFault::Damaged;
  Reader body(bytes.substr(kHeaderSize, length));
  std::optional<KeptGame> kept = ReadBody(body);
  if (!kept) return KeptGameFault::Damaged;
  return std::move(*kept);
}

}  // namespace quadrilla

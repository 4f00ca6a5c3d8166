// The table of the five best scores with the players' names, and the rule
// that ranks a new score in it. Pure: no files, no questions.
//
// A name is kept as the bytes of the high-score file: a length and a 255-byte
// field in Windows-1252. Storing a name replaces only the length and the
// name's own bytes, so the remnants of older, longer names stay in the field,
// byte for byte, and are written back with it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QString>

namespace quadrilla {

inline constexpr int kHighscorePlaces = 5;
inline constexpr int kHighscoreNameBytes = 255;

// Text <-> Windows-1252 through Qt's converters. A character without a
// Windows-1252 byte (a lone surrogate included) becomes one "?"; every
// byte decodes to one character, so decoding then encoding gives the bytes back.
QByteArray EncodeWindows1252(const QString& text);
QString DecodeWindows1252(const QByteArray& bytes);

// One place of the table.
struct HighscoreEntry {
  std::uint8_t nameLength = 0;
  std::array<char, kHighscoreNameBytes> nameField{};  // remnants past nameLength kept
  std::int32_t score = 0;

  // The significant name bytes (Windows-1252).
  QByteArray name() const { return QByteArray(nameField.data(), nameLength); }
  QString displayName() const { return DecodeWindows1252(name()); }
  // Replaces the length and the first bytes of the field; the rest keeps its
  // old bytes. More than 255 bytes are cut to 255.
  void setName(const QByteArray& windows1252);

  bool operator==(const HighscoreEntry&) const = default;
};

// Place 1 (best) first.
using HighscoreTable = std::array<HighscoreEntry, kHighscorePlaces>;

// Every place "(leer)" with 0 points, the rest of each name field zero.
HighscoreTable DefaultHighscoreTable();

// Only a score above 0 may enter the table.
constexpr bool MayRank(std::int32_t score) { return score > 0; }

// The index (0 = place 1) that `score` takes: the first place whose score is
// less than or equal to it, so a tie goes above the entry it ties with.
// None when the score may not rank or every place holds a higher score.
std::optional<int> PlaceFor(const HighscoreTable& table, std::int32_t score);

// `table` with (name, score) entered at `place`: the places below move down
// one each, whole, and the old fifth drops out. The new entry's name is
// stored over the entry that stood at `place`, keeping that one's remnants.
HighscoreTable WithEntry(HighscoreTable table, int place, const QByteArray& windows1252Name, std::int32_t score);

}  // namespace quadrilla

#include "shell/highscore/table.h"

#include <algorithm>
#include <cstring>

#include <QStringDecoder>
#include <QStringEncoder>

namespace quadrilla {
namespace {

constexpr char kCodec[] = "windows-1252";

}  // namespace

QByteArray EncodeWindows1252(const QString& text) {
  // The usual name, every character with its byte, in one pass.
  QStringEncoder whole(kCodec, QStringConverter::Flag::Stateless);
  if (whole.isValid()) {
    QByteArray bytes = whole.encode(text);
    if (!whole.hasError() && bytes.size() == text.size()) return bytes;
  }
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype len =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
    const QStringView piece = QStringView(text).mid(i, len);
    i += len;
    // One converter per character: its error flag cannot be reset.
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {  // a Qt built without ICU: Latin-1 is the common part
      const char16_t c = piece.front().unicode();
      out.append(len == 1 && c <= 0xFF && (c < 0x80 || c > 0x9F) ? char(c) : '?');
      continue;
    }
    const QByteArray bytes = encoder.encode(piece);
    out.append(!encoder.hasError() && bytes.size() == 1 ? bytes.front() : '?');
  }
  return out;
}

QString DecodeWindows1252(const QByteArray& bytes) {
  QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

void HighscoreEntry::setName(const QByteArray& windows1252) {
  const auto length = std::min<qsizetype>(windows1252.size(), kHighscoreNameBytes);
  std::memcpy(nameField.data(), windows1252.constData(), std::size_t(length));
  nameLength = std::uint8_t(length);
}

HighscoreTable DefaultHighscoreTable() {
  HighscoreTable table{};
  for (HighscoreEntry& entry : table) entry.setName(QByteArrayLiteral("(leer)"));
  return table;
}

std::optional<int> PlaceFor(const HighscoreTable& table, std::int32_t score) {
  if (!MayRank(score)) return std::nullopt;
  for (int place = 0; place < kHighscorePlaces; ++place) {
    if (table[place].score <= score) return place;
  }
  return std::nullopt;
}

HighscoreTable WithEntry(HighscoreTable table, int place, const QByteArray& windows1252Name, std::int32_t score) {
  // Moving down from the bottom leaves the old entry at `place` in place, to
  // be written over.
  for (int i = kHighscorePlaces - 1; i > place; --i) table[i] = table[i - 1];
  table[place].setName(windows1252Name);
  table[place].score = score;
  return table;
}

}  // namespace quadrilla

// Fakes of the small devices the rules use: a hand-driven tick counter, a
// sound player that records what it plays, questions whose answers are
// scripted, and a high-score list that records the scores it is offered.
// The play field's fake is in fake_play_field.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/devices.h"

namespace quadrilla::testing {

// A millisecond counter that moves only when told (or by a fixed step on
// every reading). Unsigned arithmetic wraps modulo 2^32 like the real one.
class FakeTicks final : public TickCounter {
 public:
  explicit FakeTicks(std::uint32_t start = 0) : now(start) {}
  std::uint32_t Now() override {
    ++reads;
    const std::uint32_t value = now;
    now += stepPerRead;
    return value;
  }
  void Advance(std::uint32_t ms) { now += ms; }

  std::uint32_t now;
  std::uint32_t stepPerRead = 0;
  int reads = 0;
};

// Records every sound played, in order.
class RecordingSound final : public SoundPlayer {
 public:
  void Play(Sound sound) override { played.push_back(sound); }

  int Count(Sound sound) const {
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
  }

  std::vector<Sound> played;
};

// Questions with scripted answers. While a question waits, whileWaiting runs
// (a test lets the clock and the frame loop tick there, as the real message
// loop does). With the script used up, answerer decides; without one an
// unexpected question fails the test by throwing.
class ScriptedDialogs final : public Dialogs {
 public:
  struct Question {
    MessageType type;
    std::string text;
    bool operator==(const Question&) const = default;
    friend void PrintTo(const Question& q, std::ostream* os) { *os << '"' << q.text << '"'; }
  };

  bool Ask(MessageType type, const std::string& text) override {
    asked.push_back({type, text});
    if (whileWaiting) whileWaiting();
    if (!answers.empty()) {
      const bool yes = answers.front();
      answers.pop_front();
      return yes;
    }
    if (answerer) return answerer(asked.back());
    throw std::logic_error("ScriptedDialogs: unexpected question \"" + text + "\"");
  }

  std::vector<Question> asked;
  std::deque<bool> answers;
  std::function<bool(const Question&)> answerer;
  std::function<void()> whileWaiting;
};

// Records every score offered at game over; throws instead when told to,
// as a failing high-score file does.
class FakeHighscores final : public HighscoreList {
 public:
  void OfferScore(std::int32_t score) override {
    offered.push_back(score);
    if (failure) throw std::runtime_error(*failure);
  }

  std::vector<std::int32_t> offered;
  std::optional<std::string> failure;
};

}  // namespace quadrilla::testing

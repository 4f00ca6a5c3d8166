// One key release per physical press and release of a key, however long it
// is held.
//
// A held key repeats. On X11 the server sends each repeat as a release and a
// press with the same timestamp, unless the program asks for detectable
// autorepeat; Qt flags such a release as a repeat only when it has already
// read the press, which it often has not (the press comes about a
// millisecond later, several under load). So a release Qt does not flag can
// be held back for a moment: a press of the same key with the same
// timestamp in the meantime shows it was a repeat. A real release is
// followed, if at all, by a press with a later timestamp.
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QKeyEvent;

namespace quadrilla {

class KeyReleaseFilter : public QObject {
 public:
  using Handler = std::function<void(int key)>;

  // Watches the key events that reach `window` (its children's included) and
  // takes its key releases: each real one goes to `onRelease` with its
  // Qt::Key. A release Qt does not flag as a repeat waits `wait` for a
  // press with its timestamp; with no wait it goes on at once.
  KeyReleaseFilter(QObject* window, Handler onRelease, std::chrono::milliseconds wait);

  // The same steps one event at a time, for events from elsewhere.
  void Pressed(const QKeyEvent& event);
  void Released(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HeldRelease {
    std::uint64_t serial;
    int key;
    quint64 timestamp;
  };
  void Deliver(std::uint64_t serial);

  Handler onRelease_;
  std::chrono::milliseconds wait_;
  std::vector<HeldRelease> held_;
  std::uint64_t nextSerial_ = 0;
};

// The wait a release needs on this platform: none on X11 once the server has
// agreed to detectable autorepeat (asked for here: a held key then gives
// presses only, and one release), none where Qt flags every repeat itself
// (Wayland); a short one on an X server that sends release/press pairs.
std::chrono::milliseconds ReleaseWaitForThisPlatform();

}  // namespace quadrilla

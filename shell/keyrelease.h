// One key release per physical press and release of a key, however long it
// is held.
//
// A held key repeats. On X11 the server sends each repeat as a release and a
// press with the same timestamp, and Qt flags the release as a repeat only
// when it has already read the press, which under load it often has not.
// So a release Qt does not flag is held back for one turn of the event loop:
// a press of the same key with the same timestamp in the meantime shows it
// was a repeat. A real release is followed, if at all, by a press with a
// later timestamp. Where Qt flags every repeat itself (Wayland) the held-back
// release just goes through a moment later.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;

namespace quadrilla {

class KeyReleaseFilter : public QObject {
 public:
  using Handler = std::function<void(int key)>;

  // Watches the key events that reach `window` (its children's included) and
  // takes its key releases: each real one goes to `onRelease` with its
  // Qt::Key.
  KeyReleaseFilter(QObject* window, Handler onRelease);

  // The same steps one event at a time, for events from elsewhere.
  void Pressed(const QKeyEvent& event);
  void Released(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HeldRelease {
    int key;
    quint64 timestamp;
  };
  void DeliverHeldReleases();

  Handler onRelease_;
  std::vector<HeldRelease> held_;
  bool deliveryQueued_ = false;
};

// Asks the X server not to send the release half of a held key's repeats to
// this program (XKB's detectable autorepeat), so that a held key gives one
// press per repeat and a single release. Returns whether the server agreed;
// on other platforms, or built without the XKB client library, it does
// nothing and returns false.
bool RequestDetectableAutoRepeat();

}  // namespace quadrilla

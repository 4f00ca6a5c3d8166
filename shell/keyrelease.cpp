#include "shell/keyrelease.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#ifdef QUADRILLA_XCB_XKB
// The XKB header names a field "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#endif

namespace quadrilla {

using namespace std::chrono_literals;

KeyReleaseFilter::KeyReleaseFilter(QObject* window, Handler onRelease, std::chrono::milliseconds wait)
    : QObject(window), onRelease_(std::move(onRelease)), wait_(wait) {
  window->installEventFilter(this);
}

bool KeyReleaseFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    // A key that is a menu shortcut (Ctrl+W) may never arrive as a press:
    // its shortcut override comes first, with the same timestamp.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      Pressed(static_cast<const QKeyEvent&>(*event));
      return false;
    case QEvent::KeyRelease:
      Released(static_cast<const QKeyEvent&>(*event));
      return true;
    default:
      return false;
  }
}

void KeyReleaseFilter::Pressed(const QKeyEvent& event) {
  std::erase_if(held_, [&](const HeldRelease& held) {
    return held.key == event.key() && held.timestamp == event.timestamp();
  });
}

void KeyReleaseFilter::Released(const QKeyEvent& event) {
  if (event.isAutoRepeat()) return;
  if (wait_ == 0ms) {
    onRelease_(event.key());
    return;
  }
  const std::uint64_t serial = nextSerial_++;
  held_.push_back({serial, event.key(), event.timestamp()});
  QTimer::singleShot(wait_, Qt::PreciseTimer, this, [this, serial] { Deliver(serial); });
}

void KeyReleaseFilter::Deliver(std::uint64_t serial) {
  const auto held = std::find_if(held_.begin(), held_.end(), [&](const HeldRelease& h) { return h.serial == serial; });
  if (held == held_.end()) return;  // it was a repeat
  const int key = held->key;
  held_.erase(held);
  onRelease_(key);
}

namespace {

// Asks the X server not to send the release half of a held key's repeats to
// this program (XKB's detectable autorepeat). Returns whether it agreed.
bool RequestDetectableAutoRepeat() {
#ifdef QUADRILLA_XCB_XKB
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  // Qt's connection has already switched XKB on, which this request needs.
  const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const auto cookie =
      xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
  xcb_generic_error_t* error = nullptr;
  xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(connection, cookie, &error);
  const bool detectable = reply && (reply->value & flag);
  std::free(reply);
  std::free(error);
  return detectable;
#else
  return false;
#endif
}

}  // namespace

std::chrono::milliseconds ReleaseWaitForThisPlatform() {
  if (QGuiApplication::platformName() != "xcb") return 0ms;
  // The press of a repeat pair comes within a few milliseconds of its
  // release, even with every core busy.
  return RequestDetectableAutoRepeat() ? 0ms : 30ms;
}

}  // namespace quadrilla

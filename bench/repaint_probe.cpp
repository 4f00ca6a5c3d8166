// The uncover-and-repaint probe: every 20 ms a small window of its own is
// mapped over a spot of another program's window and unmapped again; the X
// server leaves the probe's colour on the spot until that program paints
// it anew. The time from the unmap until the spot has lost the colour is
// one repaint gap; the probe prints every gap of the run and a summary.
// Usage: repaint_probe WINDOW-ID X Y SECONDS   (X, Y in the window; 16x16)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSide = 16;
constexpr auto kPeriod = std::chrono::milliseconds(20);
constexpr auto kGiveUp = std::chrono::seconds(10);
constexpr unsigned long kMagenta = 0xff00ff;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Whether any pixel of the spot still has the probe's colour.
bool StillCovered(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, kSide, kSide, AllPlanes, ZPixmap);
  if (image == nullptr) return true;
  bool covered = false;
  for (int i = 0; i < kSide && !covered; ++i)
    for (int j = 0; j < kSide && !covered; ++j) covered = (XGetPixel(image, i, j) & 0xffffff) == kMagenta;
  XDestroyImage(image);
  return covered;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s WINDOW-ID X Y SECONDS\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "repaint_probe: no display\n");
    return 1;
  }
  const Window target = std::strtoul(argv[1], nullptr, 0);
  const Window root = DefaultRootWindow(display);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display, target, root, std::atoi(argv[2]), std::atoi(argv[3]), &x, &y, &child);
  const auto end = Clock::now() + std::chrono::duration<double>(std::atof(argv[4]));

  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = kMagenta;
  const Window probe = XCreateWindow(display, root, x, y, kSide, kSide, 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  std::vector<double> gaps;
  int timedOut = 0;
  while (Clock::now() < end) {
    const auto cycle = Clock::now();
    XMapRaised(display, probe);
    XSync(display, False);
    XUnmapWindow(display, probe);
    XSync(display, False);
    const auto uncovered = Clock::now();
    while (StillCovered(display, root, x, y)) {
      if (Clock::now() - uncovered > kGiveUp) {
        ++timedOut;
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double gap = Ms(Clock::now() - uncovered);
    gaps.push_back(gap);
    std::printf("gap %.1f\n", gap);
    std::this_thread::sleep_until(std::max(cycle + kPeriod, Clock::now()));
  }
  std::sort(gaps.begin(), gaps.end());
  const auto at = [&](double q) { return gaps.empty() ? 0.0 : gaps[static_cast<std::size_t>(q * (gaps.size() - 1))]; };
  std::printf("probes %zu  repaint gap ms: p50 %.1f  p99 %.1f  max %.1f  (%d not repainted within %lld s)\n",
              gaps.size(), at(0.5), at(0.99), gaps.empty() ? 0.0 : gaps.back(), timedOut,
              static_cast<long long>(kGiveUp.count()));
  XDestroyWindow(display, probe);
  XCloseDisplay(display);
  return 0;
}

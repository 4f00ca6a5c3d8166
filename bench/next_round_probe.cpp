// Watches the play field for a new round's covered board: every square but
// the queen's start square shows its closed lid, as in a reference taken
// once from a round just dealt.
// Usage: next_round_probe WINDOW-ID FIELD-X FIELD-Y reference > FILE
//        next_round_probe WINDOW-ID FIELD-X FIELD-Y wait FILE
// (FIELD-X, FIELD-Y: the field's top left corner in the window.) `wait`
// prints the milliseconds from its start until the covered board shows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

namespace {

constexpr int kSquare = 45;
constexpr int kField = 8 * kSquare;

// The colour at the middle of each square, row by row; the start square's
// (column 8, row 8) is left out.
std::vector<unsigned long> Middles(Display* display, Window root, int x, int y) {
  std::vector<unsigned long> middles;
  XImage* image = XGetImage(display, root, x, y, kField, kField, AllPlanes, ZPixmap);
  if (image == nullptr) return middles;
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if (row != 7 || col != 7) middles.push_back(XGetPixel(image, col * kSquare + kSquare / 2, row * kSquare + kSquare / 2) & 0xffffff);
  XDestroyImage(image);
  return middles;
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const bool wait = argc == 6 && std::strcmp(argv[4], "wait") == 0;
  if (!wait && !(argc == 5 && std::strcmp(argv[4], "reference") == 0)) {
    std::fprintf(stderr, "usage: %s WINDOW-ID FIELD-X FIELD-Y reference|wait FILE\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Window root = DefaultRootWindow(display);
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(display, std::strtoul(argv[1], nullptr, 0), root, std::atoi(argv[2]), std::atoi(argv[3]), &x,
                        &y, &child);
  if (!wait) {
    for (unsigned long colour : Middles(display, root, x, y)) std::printf("%lu\n", colour);
    return 0;
  }
  std::vector<unsigned long> reference;
  std::ifstream file(argv[5]);
  for (unsigned long colour; file >> colour;) reference.push_back(colour);
  while (Middles(display, root, x, y) != reference) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
      std::printf("timeout\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  std::printf("%.1f\n", std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  XCloseDisplay(display);
  return 0;
}

// The monkey's run: a seeded, time-bounded stream of random events into the
// real window, on the offscreen platform with no sound. Reads the resident
// memory and the live heap every second and prints the largest readings of
// each 10 seconds ("rss <seconds> <resident kB> <heap kB>"; single readings
// swing with the window's buffers), and a summary at the end;
// exits 1 with the last events at the first mismatch.
//   monkey [--seed N] [--seconds S]
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

#include "monkey.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The program's own live heap in kB: what it has allocated and not freed,
// without the allocator's (or the sanitizer's) bookkeeping and caches.
long HeapKb() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
  return -1;
#endif
}

// The process's resident memory in kB, from /proc.
long ResidentKb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

QtMessageHandler standardHandler = nullptr;

// The offscreen platform's notes that it cannot raise a window or pass on
// size hints would bury the run's own lines.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (standardHandler != nullptr) standardHandler(type, context, message);
}

void Print(const QString& text) {
  std::fputs(qPrintable(text + '\n'), stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  standardHandler = qInstallMessageHandler(QuietPlatformNotes);
  // "Programm beenden?" answered Ja closes the last window; the monkey goes on.
  QApplication::setQuitOnLastWindowClosed(false);

  QCommandLineParser parser;
  parser.addOption({"seed", "Seed of the run (default: a new one).", "N"});
  parser.addOption({"seconds", "How long to run (default 10).", "S", "10"});
  parser.process(app);
  const std::uint64_t seed = parser.isSet("seed") ? parser.value("seed").toULongLong() : std::random_device{}();
  const double seconds = parser.value("seconds").toDouble();

  QTemporaryDir dir;
  Print(QString("seed %1, %2 s").arg(seed).arg(seconds));
  int status = 0;
  {
    quadrilla::testing::Monkey monkey(seed, dir.filePath("Highscore.qdl"));
    monkey.Start();
    QElapsedTimer clock;
    clock.start();
    qint64 nextReading = 0;
    long largestResident = 0;  // of the readings since the last line
    long largestHeap = 0;
    int readings = 0;
    auto read = [&] {
      largestResident = std::max(largestResident, ResidentKb());
      largestHeap = std::max(largestHeap, HeapKb());
    };
    auto print = [&] {
      Print(QString("rss %1 %2 %3").arg(clock.elapsed() / 1000).arg(largestResident).arg(largestHeap));
      largestResident = largestHeap = 0;
    };
    while (clock.elapsed() < seconds * 1000) {
      if (clock.elapsed() >= nextReading) {
        read();
        nextReading += 1000;
        if (++readings % 10 == 1) print();  // the first reading, then every tenth
      }
      const QStringList problems = monkey.Step();
      if (!problems.isEmpty()) {
        Print("MISMATCH after event " + QString::number(monkey.Events()) + " (seed " + QString::number(seed) + "):");
        for (const QString& problem : problems) Print("  " + problem);
        Print("last events:");
        for (const QString& line : monkey.History()) Print("  " + line);
        status = 1;
        break;
      }
    }
    read();
    print();
    Print(monkey.Summary(clock.elapsed() / 1000.0));
  }
  return status;
}

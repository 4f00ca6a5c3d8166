// What the program's language costs: installing its translation, and
// building the main window (menu, panels, the screen reader's names) with
// every text looked up, in German (nothing of the game's own to look up)
// and in English. The counter rss_KiB is the resident memory the installed
// translation adds to a process without any (in whole pages: a translation
// file is read in place, from the program's resources or a mapped file).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include "game/random.h"
#include "playfield/ticks.h"
#include "shell/highscore/store.h"
#include "shell/mainwindow.h"
#include "shell/translation.h"

using namespace quadrilla;

namespace {

class Silence final : public SoundPlayer {
 public:
  void Play(Sound) override {}
};

double ResidentKiB() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024;
}

Language LanguageOf(const benchmark::State& state) {
  return state.range(0) == 0 ? Language::German : Language::English;
}

void BM_InstallTranslation(benchmark::State& state) {
  const Language language = LanguageOf(state);
  qDeleteAll(qApp->findChildren<QTranslator*>());  // no translation at all
  const double rssBefore = ResidentKiB();
  if (!InstallTranslation(*qApp, language)) return state.SkipWithError("the translation did not load");
  state.counters["rss_KiB"] = ResidentKiB() - rssBefore;
  for (auto _ : state) InstallTranslation(*qApp, language);
  state.SetLabel(language == Language::German ? "German" : "English");
}
BENCHMARK(BM_InstallTranslation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BuildMainWindow(benchmark::State& state) {
  const Language language = LanguageOf(state);
  InstallTranslation(*qApp, language);
  QTemporaryDir dir;
  SteadyTicks ticks;
  SeededRandom random(1);
  Silence sound;
  HighscoreStore highscores(dir.filePath("Highscore.qdl"));
  for (auto _ : state) {
    MainWindow window({ticks, random, sound, highscores});
    benchmark::DoNotOptimize(&window);
  }
  state.SetLabel(language == Language::German ? "German" : "English");
}
BENCHMARK(BM_BuildMainWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

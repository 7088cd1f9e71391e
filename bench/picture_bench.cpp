// How long the start picture takes to read at the size a window shows it:
// the read is on the way to the first paint of the start screen.
//
//   build/bench/brelvox_picture_bench
#include "PictureFile.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

void BM_StartPicture(benchmark::State& st) {
    const QString path = QStringLiteral(BRELVOX_START_PICTURE);
    const QSize shown = brelvox::pictureSize(path).scaled(QSize(int(st.range(0)), int(st.range(1))),
                                                          Qt::KeepAspectRatio);
    for (auto _ : st) {
        const QImage image = brelvox::readPicture(path, shown);
        if (image.size() != shown) {
            st.SkipWithError("the picture was not read");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
// The offscreen test screen, a small laptop and a full-HD desktop.
BENCHMARK(BM_StartPicture)
    ->Args({796, 796})
    ->Args({1366, 700})
    ->Args({1920, 1000})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

#include "render/QtReplay.h"
#include <QPainter>
#include <algorithm>
#include <thread>
#include <vector>
#include "render/QtPainter.h"

namespace zk::render {

namespace {

// Below this many points a part is not worth a thread and a layer of its own.
constexpr size_t kPointsPerThread = 20000;
constexpr unsigned kMaxThreads = 8;

}  // namespace

void paintRecorded(const RecordedPage& page, QImage& image, unsigned threads) {
    if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    const size_t parts = std::clamp<size_t>(page.pointCount() / kPointsPerThread, 1, threads);
    const std::vector<size_t> bounds = page.split(parts);
    if (bounds.size() <= 2) {
        QPainter painter(&image);
        QtPainter onImage(painter);
        page.replay(onImage);
        return;
    }
    // The first part straight onto the image, the others on layers laid over it.
    std::vector<QImage> layers(bounds.size() - 2);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < layers.size(); ++i) {
        workers.emplace_back([&, i] {
            layers[i] = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
            layers[i].fill(Qt::transparent);
            QPainter painter(&layers[i]);
            QtPainter onLayer(painter);
            page.replay(onLayer, bounds[i + 1], bounds[i + 2]);
        });
    }
    QPainter painter(&image);
    {
        QtPainter onImage(painter);
        page.replay(onImage, bounds[0], bounds[1]);
    }
    for (std::thread& t : workers) t.join();
    for (const QImage& layer : layers) painter.drawImage(0, 0, layer);
}

}  // namespace zk::render

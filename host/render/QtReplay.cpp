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
// Below this many spans a band is not worth a thread of its own.
constexpr size_t kSpansPerThread = 256;

unsigned machineThreads(unsigned threads) {
    return threads != 0 ? threads : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
}

// Passes paths on to a painter with their points mapped through a scale and a shift.
class MappedPainter : public PagePainter {
public:
    explicit MappedPainter(PagePainter& to) : m_to(to) {}
    void map(double scale, double dx, double dy) { m_k = scale, m_dx = dx, m_dy = dy; }
    void moveTo(double x, double y) override { m_to.moveTo(m_k * x + m_dx, m_k * y + m_dy); }
    void lineTo(double x, double y) override { m_to.lineTo(m_k * x + m_dx, m_k * y + m_dy); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
        m_to.curveTo(m_k * x1 + m_dx, m_k * y1 + m_dy, m_k * x2 + m_dx, m_k * y2 + m_dy, m_k * x3 + m_dx,
                     m_k * y3 + m_dy);
    }
    void closePath() override { m_to.closePath(); }
    void stroke(Adesk::UInt32 rgb, double width, bool plainEnds) override { m_to.stroke(rgb, width, plainEnds); }
    void fill(Adesk::UInt32 rgb, double alpha) override { m_to.fill(rgb, alpha); }

private:
    PagePainter& m_to;
    double m_k = 1, m_dx = 0, m_dy = 0;
};

// Paints the spans of the frame that meet rows [top, bottom) of the image.
void paintBand(const ViewFrame& frame, const QImage& image, uchar* bits, int top, int bottom) {
    QImage band(bits + image.bytesPerLine() * top, image.width(), bottom - top, image.bytesPerLine(), image.format());
    QPainter painter(&band);
    QtPainter onBand(painter);
    MappedPainter mapped(onBand);
    {
        // Batches the strokes of consecutive spans as the world draw would have.
        PageWorldDraw batches(mapped, ViewTransform(Window{0, 0, 1, 1}, 1, 1), PageUnits::pixels());
        for (const ViewFrame::Span& span : frame.spans) {
            if (span.bottom < top || span.top > bottom) continue;
            if (span.kept) mapped.map(frame.scale, frame.dx, frame.dy - top);
            else mapped.map(1, 0, -top);
            batches.paintPart(*span.part, span.first, span.last);
        }
    }
}

}  // namespace

void paintRecorded(const RecordedPage& page, QImage& image, unsigned threads) {
    threads = machineThreads(threads);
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

namespace zk::render {

void paintFrame(const ViewFrame& frame, QImage& image, unsigned threads) {
    const int height = image.height();
    threads = static_cast<unsigned>(std::clamp<size_t>(frame.spans.size() / kSpansPerThread, 1,
                                                       std::min<size_t>(machineThreads(threads), height)));
    if (height <= 0 || image.width() <= 0) return;
    uchar* bits = image.bits();  // the image's own pixels, before the threads share them
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back([&, t] { paintBand(frame, image, bits, height * t / threads, height * (t + 1) / threads); });
    paintBand(frame, image, bits, 0, height / threads);
}

}  // namespace zk::render

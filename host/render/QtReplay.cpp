#include "render/QtReplay.h"
#include <QPainter>
#include <algorithm>
#include <vector>
#include "render/QtPainter.h"
#include "render/RenderThreads.h"

namespace zk::render {

namespace {

// Below this many spans a band is not worth a thread of its own.
constexpr size_t kSpansPerThread = 256;

// Passes paths on to a painter with their points mapped through a scale and a shift.
class MappedPainter final : public PagePainter {
public:
    explicit MappedPainter(QtPainter& to) : m_to(to) {}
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
    QtPainter& m_to;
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

// The rows where the bands start, and the image's height: bands of about as many spans each (by
// the rows they start on), so that a drawing filling only part of the page's height still shares
// its painting out.
std::vector<int> bandEdges(const ViewFrame& frame, int height, unsigned bands) {
    std::vector<size_t> starting(static_cast<size_t>(height), 0);
    for (const ViewFrame::Span& span : frame.spans)
        ++starting[span.top >= 0 ? static_cast<size_t>(std::min<double>(span.top, height - 1)) : 0];
    std::vector<int> edges{0};
    size_t seen = 0;
    for (int row = 0; row < height && edges.size() < bands; ++row) {
        seen += starting[static_cast<size_t>(row)];
        if (seen * bands >= frame.spans.size() * edges.size()) edges.push_back(row + 1);
    }
    while (edges.size() <= bands) edges.push_back(height);
    edges.back() = height;
    return edges;
}

}  // namespace

}  // namespace zk::render

namespace zk::render {

void paintFrame(const ViewFrame& frame, QImage& image, unsigned threads) {
    const int height = image.height();
    threads = static_cast<unsigned>(std::clamp<size_t>(frame.spans.size() / kSpansPerThread, 1,
                                                       std::min<size_t>(renderThreads(threads), height)));
    if (height <= 0 || image.width() <= 0) return;
    const std::vector<int> edges = bandEdges(frame, height, threads);
    uchar* bits = image.bits();  // the image's own pixels, before the threads share them
    onThreads(threads, [&](size_t t) {
        if (edges[t + 1] > edges[t]) paintBand(frame, image, bits, edges[t], edges[t + 1]);
    });
}

}  // namespace zk::render

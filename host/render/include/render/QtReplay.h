// Paints a view's frame onto an image on several threads.
#pragma once
#include <QImage>
#include "render/ViewFrame.h"

namespace zk::render {

// Paints the frame over the image (a page of its size), in drawing order, batching strokes as
// the world draw does. Each thread paints the spans that meet its band of rows, straight into
// the image. threads 0: as many as the machine has, at most eight; few spans take fewer.
void paintFrame(const ViewFrame& frame, QImage& image, unsigned threads = 0);

}  // namespace zk::render

// Paints recordings onto an image on several threads.
#pragma once
#include <QImage>
#include "render/RecordedPage.h"
#include "render/ViewFrame.h"

namespace zk::render {

// Each thread paints a consecutive part of the recording onto a transparent layer of its own,
// and the layers are laid over the image in order, so the result is what painting the
// recording in one go gives. threads 0: as many as the machine has, at most eight. Small
// recordings take fewer threads.
void paintRecorded(const RecordedPage& page, QImage& image, unsigned threads = 0);

// Paints the frame over the image (a page of its size), in drawing order, batching strokes as
// the world draw does. Each thread paints the spans that meet its band of rows, straight into
// the image (threads 0 as above).
void paintFrame(const ViewFrame& frame, QImage& image, unsigned threads = 0);

}  // namespace zk::render

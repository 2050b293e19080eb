// Paints a recorded page onto an image on several threads: each thread paints a consecutive
// part of the recording onto a transparent layer of its own, and the layers are laid over the
// image in order, so the result is what painting the recording in one go gives.
#pragma once
#include <QImage>
#include "render/RecordedPage.h"

namespace zk::render {

// threads 0: as many as the machine has, at most eight. Small recordings take fewer threads.
void paintRecorded(const RecordedPage& page, QImage& image, unsigned threads = 0);

}  // namespace zk::render

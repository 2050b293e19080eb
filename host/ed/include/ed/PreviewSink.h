// Where drag and jig previews are shown. The GUI draws them; the command-line host shows
// nothing.
#pragma once
#include <vector>
#include "db/AcDbObjectId.h"
#include "ge/AcGeMatrix3d.h"

class AcGiDrawable;

namespace zk::ed {

class PreviewSink {
public:
    virtual ~PreviewSink() = default;
    // One preview frame: begin, the drawables (each drawn through xform, WCS to WCS), end.
    virtual void beginFrame() {}
    virtual void draw(AcGiDrawable* drawable, const AcGeMatrix3d& xform) {}
    virtual void endFrame() {}
    // The drag is over: remove what was shown.
    virtual void clear() {}
    // The entities of the selection being built, to be shown highlighted (none: it has ended).
    virtual void selecting(const std::vector<AcDbObjectId>& ids) {}
};

}  // namespace zk::ed

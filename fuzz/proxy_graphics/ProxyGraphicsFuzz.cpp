// Draws arbitrary bytes as the proxy graphics of a file's entity: every primitive that comes
// out must have finite values, and recording what was drawn and drawing it again must give
// the same primitives.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "db/proxies/ProxyGraphicsPlayer.h"
#include "db/proxies/ProxyGraphicsRecorder.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"

namespace {

// NaN and infinity both fail isfinite; the abort makes the fuzzer keep the input as a crash.
void check(const AcGePoint3d& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
}
void check(const AcGeVector3d& v) { check(AcGePoint3d(v.x, v.y, v.z)); }
void check(double d) {
    if (!std::isfinite(d)) std::abort();
}

// Counts the primitives and checks their values; draws them on into the recorder.
class CheckingDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    // The next drawer is held by reference and must outlive this one.
    explicit CheckingDraw(AcGiWorldDraw& next) : m_next(next) {}
    int count = 0;

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    // One object plays all three parts: the drawer, its traits and its geometry. The accessors are
    // const but hand out mutable references, so the object itself must not be declared const.
    AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<CheckingDraw&>(*this); }
    AcGiGeometry* rawGeometry() const override { return const_cast<CheckingDraw*>(this); }
    AcGiWorldGeometry& geometry() const override { return const_cast<CheckingDraw&>(*this); }

private:
    // Like the other drawing methods, this one checks the values first, then counts, then passes
    // the primitive on, so nothing that fails a check reaches the next drawer. Only the count and
    // the points go on; the last two arguments stop here.
    Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*, Adesk::LongPtr) const override {
        for (Adesk::UInt32 i = 0; i < n; ++i) check(pts[i]);
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().polyline(n, pts);
    }
    Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const override {
        for (Adesk::UInt32 i = 0; i < n; ++i) check(pts[i]);
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().polygon(n, pts);
    }
    Adesk::Boolean circle(const AcGePoint3d& c, double r, const AcGeVector3d& n) const override {
        check(c), check(r), check(n);
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().circle(c, r, n);
    }
    Adesk::Boolean circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& n, const AcGeVector3d& s,
                               double sweep, AcGiArcType t) const override {
        check(c), check(r), check(n), check(s), check(sweep);
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().circularArc(c, r, n, s, sweep, t);
    }
    // The message goes on unchecked; only the numbers that place and shape the text are tested.
    Adesk::Boolean text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, double h, double w,
                        double o, const ACHAR* msg) const override {
        check(p), check(n), check(d), check(h), check(w), check(o);
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().text(p, n, d, h, w, o, msg);
    }
    // Of the style only the text size is checked; the rest of it goes on as it came.
    Adesk::Boolean text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, const ACHAR* msg,
                        Adesk::Int32 len, Adesk::Boolean raw, const AcGiTextStyle& style) const override {
        check(p), check(n), check(d), check(style.textSize());
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().text(p, n, d, msg, len, raw, style);
    }
    // The player is expected to break everything down to the simple primitives, so a whole
    // polyline or a drawable arriving here counts as a failure.
    Adesk::Boolean pline(const AcDbPolyline&, Adesk::UInt32, Adesk::UInt32) const override { std::abort(); }
    Adesk::Boolean draw(AcGiDrawable*) const override { std::abort(); }
    Adesk::Boolean ray(const AcGePoint3d& b, const AcGeVector3d& d) const override {
        check(b), check(d);
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().ray(b, d);
    }
    Adesk::Boolean xline(const AcGePoint3d& a, const AcGePoint3d& b) const override {
        check(a), check(b);
        ++const_cast<CheckingDraw*>(this)->count;
        return m_next.geometry().xline(a, b);
    }

    // Traits go straight through, neither checked nor counted. The getters ask the next drawer
    // too, so no second copy of the state can drift from the recorder's.
    void setColor(Adesk::UInt16 c) override { m_next.subEntityTraits().setColor(c); }
    Adesk::UInt16 color() const override { return m_next.subEntityTraits().color(); }
    void setTrueColor(Adesk::UInt32 rgb) override { m_next.subEntityTraits().setTrueColor(rgb); }
    void setLayer(AcDbObjectId id) override { m_next.subEntityTraits().setLayer(id); }
    AcDbObjectId layerId() const override { return m_next.subEntityTraits().layerId(); }
    void setLineWeight(AcDb::LineWeight lw) override { m_next.subEntityTraits().setLineWeight(lw); }
    AcDb::LineWeight lineWeight() const override { return m_next.subEntityTraits().lineWeight(); }
    void setFillType(AcGiFillType f) override { m_next.subEntityTraits().setFillType(f); }
    AcGiFillType fillType() const override { return m_next.subEntityTraits().fillType(); }

    AcGiWorldDraw& m_next;
};

}  // namespace

// Two passes: the input is drawn through a checking drawer into a recorder, then the recording is
// drawn through a second one. The passes are compared by their number of primitives, so 3 drawn
// first and 2 drawn again aborts; the values are only tested for being finite.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zk::db::ProxyGraphicsRecorder recorder;
    CheckingDraw first(recorder);
    // The result is ignored, since arbitrary bytes may well be malformed. What was drawn before
    // the player gave up is still recorded and must play back.
    zk::db::drawProxyGraphics(std::span(data, size), &first);
    const auto again = recorder.graphics();
    // The second drawer needs something to pass its primitives to; what this recorder collects is
    // not read.
    zk::db::ProxyGraphicsRecorder sink;
    CheckingDraw second(sink);
    // Unlike the first pass, this one must succeed, because its bytes were written by our own
    // recorder.
    if (!zk::db::drawProxyGraphics(again, &second) || second.count != first.count) std::abort();
    return 0;
}

// A world draw that records what an entity draws as a proxy-graphics record (see
// ProxyGraphicsFormat.h): lines and polylines, polygons and their fill, circles and arcs,
// texts in Unicode (with their style's fonts), colours and line weights. Layers are not
// recorded: what is drawn is on the entity's own layer.
#pragma once
#include <cstdint>
#include <vector>
#include "gi/AcGiWorldDraw.h"

class AcDbEntity;

namespace zk::db {

class ProxyGraphicsRecorder : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    // buffer: room to record into, reused (its content is dropped).
    explicit ProxyGraphicsRecorder(AcDbDatabase* db = nullptr, std::vector<std::uint8_t> buffer = {});

    // The whole record, header included; empty when nothing was drawn.
    std::vector<std::uint8_t> graphics() const;
    // The same, handing over the recorder's buffer (the recorder is spent).
    std::vector<std::uint8_t> takeGraphics();

    AcGiRegenType regenType() const override { return kAcGiSaveWorldDrawForProxy; }
    AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<ProxyGraphicsRecorder&>(*this); }
    AcGiGeometry* rawGeometry() const override { return const_cast<ProxyGraphicsRecorder*>(this); }
    AcGiWorldGeometry& geometry() const override { return const_cast<ProxyGraphicsRecorder&>(*this); }
    AcGiContext* context() override { return &m_context; }

private:
    class Context : public AcGiContext {
    public:
        explicit Context(AcDbDatabase* db) : m_db(db) {}
        AcDbDatabase* database() const override { return m_db; }

    private:
        AcDbDatabase* m_db;
    };

    Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*, Adesk::LongPtr) const override;
    Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const override;
    Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const override;
    Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                               const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType) const override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        double height, double width, double oblique, const ACHAR* msg) const override;
    Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                        const ACHAR* msg, Adesk::Int32 length, Adesk::Boolean raw,
                        const AcGiTextStyle& style) const override;
    Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) const override;
    Adesk::Boolean draw(AcGiDrawable* d) const override;
    Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGeVector3d& direction) const override;
    Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override;

    void setColor(Adesk::UInt16 colorIndex) override;
    Adesk::UInt16 color() const override { return m_color; }
    void setTrueColor(Adesk::UInt32 rgb) override;
    void setLayer(AcDbObjectId layerId) override { m_layer = layerId; }
    AcDbObjectId layerId() const override { return m_layer; }
    void setLineWeight(AcDb::LineWeight lw) override;
    AcDb::LineWeight lineWeight() const override { return m_lineWeight; }
    void setFillType(AcGiFillType ft) override { m_fill = ft; }
    AcGiFillType fillType() const override { return m_fill; }

    // Starts a record of the type; endRecord sets its size. Attributes are not primitives:
    // an entity that sets them and draws nothing has no graphics.
    void beginRecord(std::uint32_t type) const;
    void endRecord(bool primitive = true) const;
    // Sets the header's total size and number of records.
    void finishHeader() const;
    // Appends n bytes of room and returns where they start.
    std::uint8_t* grow(std::size_t n) const {
        if (m_used + n > m_data.size()) makeRoom(n);
        std::uint8_t* at = m_data.data() + m_used;
        m_used += n;
        return at;
    }
    // Enlarges the buffer for n more bytes, at least doubling it.
    void makeRoom(std::size_t n) const;
    void putUInt32(std::uint32_t v) const;
    void putDouble(double v) const;
    void putPoint(const AcGePoint3d& p) const;
    void putVector(const AcGeVector3d& v) const;
    // UTF-16, two zero bytes, padded to four bytes.
    void putText(std::wstring_view text) const;
    void putPoints(Adesk::UInt32 n, const AcGePoint3d* pts) const;
    void putAttribute(std::uint32_t type, std::uint32_t value) const;

    Context m_context;
    mutable std::vector<std::uint8_t> m_data;  // the header's room, then the records, then room to grow
    mutable std::size_t m_used = 0;            // bytes of m_data recorded
    mutable std::size_t m_recordStart = 0;
    mutable std::uint32_t m_count = 0;
    mutable bool m_drawn = false;
    Adesk::UInt16 m_color = 256;
    AcDbObjectId m_layer;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
    AcGiFillType m_fill = kAcGiFillNever;
};

// What the entity draws, as a proxy-graphics record; empty when it draws nothing. buffer:
// room to record into, reused, so that recording entity after entity allocates nothing.
std::vector<std::uint8_t> recordProxyGraphics(AcDbEntity* entity, std::vector<std::uint8_t> buffer = {});

}  // namespace zk::db

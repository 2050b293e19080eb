// The in-memory binary filer used for copies, undo snapshots, deep clone and write-block.
// Ids are kept as they are, or translated through a map when copying into another database.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "db/AcDbDwgFiler.h"

namespace zk::db {

class BinaryFiler : public AcDbDwgFiler {
public:
    explicit BinaryFiler(AcDb::FilerType type = AcDb::kCopyFiler) : m_type(type) {}
    // Reads back bytes written earlier.
    BinaryFiler(AcDb::FilerType type, std::vector<std::uint8_t> data)
        : m_type(type), m_data(std::move(data)) {}

    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return m_type; }
    void setFilerStatus(Acad::ErrorStatus es) override { m_status = es; }
    void resetFilerStatus() override { m_status = Acad::eOk; }
    AcDbDatabase* database() const override { return m_db; }
    void setDatabase(AcDbDatabase* db) { m_db = db; }

    Acad::ErrorStatus readBytes(void* buf, size_t n) override;
    Acad::ErrorStatus writeBytes(const void* buf, size_t n) override;
    Acad::ErrorStatus readObjectId(AcDbObjectId* id) override;
    Acad::ErrorStatus writeObjectId(const AcDbObjectId& id) override;

    // Ids read are passed through this when set (clone into another database).
    void setIdTranslator(std::function<AcDbObjectId(AcDbObjectId)> f) { m_translate = std::move(f); }

    const std::vector<std::uint8_t>& data() const { return m_data; }
    std::vector<std::uint8_t> takeData() { return std::move(m_data); }
    void rewind() { m_pos = 0; m_status = Acad::eOk; }
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    AcDb::FilerType m_type;
    std::vector<std::uint8_t> m_data;
    size_t m_pos = 0;
    Acad::ErrorStatus m_status = Acad::eOk;
    AcDbDatabase* m_db = nullptr;
    std::function<AcDbObjectId(AcDbObjectId)> m_translate;
};

// Snapshot of an object's fields, and putting a snapshot back.
std::vector<std::uint8_t> snapshotOf(const AcDbObject* obj);
Acad::ErrorStatus restoreSnapshot(AcDbObject* obj, const std::vector<std::uint8_t>& data);

}  // namespace zk::db

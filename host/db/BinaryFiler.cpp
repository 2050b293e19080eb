/*
 * Keeps an object's fields as a flat byte buffer: writes append to the end of m_data, reads
 * advance m_pos through it, and object ids travel as raw integers. snapshotOf and restoreSnapshot
 * use it to save and reload one object's state.
 */
#include "db/BinaryFiler.h"
#include <cstring>
#include "db/AcDbObject.h"

namespace zk::db {

// The first failed read sticks: it zeroes buf, and later reads return the same error without
// touching theirs. Comparing with the bytes left avoids overflow in m_pos + n.
Acad::ErrorStatus BinaryFiler::readBytes(void* buf, size_t n) {
    if (m_status != Acad::eOk) return m_status;
    if (n == 0) return Acad::eOk;
    if (n > m_data.size() - m_pos) {
        std::memset(buf, 0, n);
        m_status = Acad::eEndOfFile;
        return m_status;
    }
    std::memcpy(buf, m_data.data() + m_pos, n);
    m_pos += n;
    return Acad::eOk;
}

Acad::ErrorStatus BinaryFiler::writeBytes(const void* buf, size_t n) {
    if (n == 0) return m_status;
    const auto* p = static_cast<const std::uint8_t*>(buf);
    m_data.insert(m_data.end(), p, p + n);
    return m_status;
}

Acad::ErrorStatus BinaryFiler::readObjectId(AcDbObjectId* id) {
    Adesk::IntPtr raw = 0;
    Acad::ErrorStatus es = readBytes(&raw, sizeof raw);
    id->setFromOldId(raw);
    if (m_translate) *id = m_translate(*id);
    return es;
}

Acad::ErrorStatus BinaryFiler::writeObjectId(const AcDbObjectId& id) {
    Adesk::IntPtr raw = id.asOldId();
    return writeBytes(&raw, sizeof raw);
}

std::vector<std::uint8_t> snapshotOf(const AcDbObject* obj) {
    BinaryFiler filer(AcDb::kUndoFiler);
    obj->dwgOutFields(&filer);
    return filer.takeData();
}

Acad::ErrorStatus restoreSnapshot(AcDbObject* obj, const std::vector<std::uint8_t>& data) {
    BinaryFiler filer(AcDb::kUndoFiler, data);
    return obj->dwgInFields(&filer);
}

}  // namespace zk::db

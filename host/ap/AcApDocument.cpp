/*
 * Holds a drawing's database, file name, title and locks; the title is the path's last part.
 */
#include "ap/AcApDocument.h"
#include "db/AcDbDatabase.h"

namespace {
std::wstring titleOf(const std::wstring& path) {
    size_t cut = path.find_last_of(L"/\\");
    return cut == std::wstring::npos ? path : path.substr(cut + 1);
}
}  // namespace

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> db, std::wstring fileName, bool named)
    : m_db(std::move(db)), m_named(named) {
    setFileName(fileName);
    // setFileName marks the document as named, so the caller's value is put back.
    m_named = named;
}

AcApDocument::~AcApDocument() = default;

void AcApDocument::setFileName(const std::wstring& path) {
    m_fileName = path;
    m_title = titleOf(path);
    m_named = true;
    if (m_db) m_db->setFilename(path);
}

AcAp::DocLockMode AcApDocument::lockMode(bool) const {
    int strongest = AcAp::kNone;
    // Modes combine as bits: kRead with kAutoWrite gives kWrite, and no locks give kNone.
    for (AcAp::DocLockMode m : m_locks) strongest |= m;
    if (strongest & AcAp::kXWrite) return AcAp::kXWrite;
    if (strongest & (AcAp::kWrite | AcAp::kAutoWrite)) return AcAp::kWrite;
    if (strongest & AcAp::kRead) return AcAp::kRead;
    return AcAp::kNone;
}

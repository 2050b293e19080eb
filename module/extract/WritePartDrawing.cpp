// The part drawing written from the results, the results erased again, and the new file opened.
#include <string>
#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxRegedit.h"
#include "ArxBase/ArxSystemVar.h"
#include "ArxBase/OpenedObject.h"
#include "ap/AcApDocManager.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "ed/AcutPrintf.h"
#include "module/extract/PartDrawingFile.h"
#include "module/extract/RegionExtraction.h"
#include "module/extract/UnlockedLayers.h"

namespace {

// The path of the drawing to open once the command has ended.
std::wstring& pendingPath() {
    // Static, because openPending gets no data pointer and may run after openPartDrawing's caller
    // has gone.
    static std::wstring path;
    return path;
}

void reportOpenFailed() { acutPrintf(L"\n打开<%s>文件失败!", pendingPath().c_str()); }

void openPending(void*) {
    // Both conditions must hold: a call outside the application context opens nothing and ends in
    // the failure message.
    if (acDocManager->isApplicationContext() && acDocManager->appContextOpenDocument(pendingPath().c_str()) == Acad::eOk)
        return;
    reportOpenFailed();
}

void eraseAll(const AcDbObjectIdArray& ids) {
    // Needed again here: the scope in cutByBoundary has ended, so results on locked layers could
    // not be erased otherwise.
    UnlockedLayers unlocked(zk::support::workingDatabase());
    for (const AcDbObjectId& id : ids) ArxEntity::Arx_EraseEntity(id);
}

}  // namespace

int readInstallPath(CString& folder) {
    // Emptied first, so a return of 0 leaves no stale folder behind.
    folder.Empty();
    CString value;
    if (!ArxRegedit::Arx_GetValueToReg(L"SOFTWARE\\MarbleKit\\Tirel\\V9", L"installPath", value) || value.IsEmpty())
        return 0;
    folder = value;
    if (folder.Right(1) != L"/") folder += L"/";
    return 1;
}

void writePartDrawing(const AcDbObjectIdArray& ids) {
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr) return;
    const ACHAR* fileName = nullptr;
    db->getFilename(fileName);
    const CString drawing(fileName ? fileName : L"");
    // Stays 0 if the variable cannot be read, which partNumber turns into 1.
    int useri3 = 0;
    ArxSystemVar::Arx_getSysVar(L"USERI3", useri3);
    const int number = partNumber(useri3);
    const CString path = partDrawingFolder(drawing) + partDrawingName(drawing, number);

    bool written = false;
    AcDbDatabase* part = nullptr;
    // wblock copies the entities into a new database, which this function owns and deletes after
    // saving. The origin as base point keeps their coordinates.
    if (db->wblock(part, ids, AcGePoint3d::kOrigin) != Acad::eOk || part == nullptr) {
        acutPrintf(L"\n新建局部地形文件失败!");
    } else {
        std::string error;
        written = savePartDrawing(part, zk::wideToUtf8(path.GetString()), error);
        delete part;
        if (written) {
            // The counter advances only after a successful save, so a failed attempt leaves its
            // number to the next one.
            ArxSystemVar::Arx_setSysVar(L"USERI3", nextPartNumber(number));
            acutPrintf(L"\n局部地形已保存到: %s", path.GetString());
        } else acutPrintf(L"\n新建局部地形文件失败! %s", zk::utf8ToWide(error).c_str());
    }
    // The results are temporary copies in the current drawing, so they go on failure too, and
    // before the new file is opened.
    eraseAll(ids);
    if (written) openPartDrawing(path);
}

void openPartDrawing(const CString& path) {
    pendingPath() = path.GetString();
    if (acDocManager->curDocument() == nullptr ||
        acDocManager->executeInApplicationContext(openPending, nullptr) != Acad::eOk)
        reportOpenFailed();
}

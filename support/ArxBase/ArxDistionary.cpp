/*
 * Fetches the data chain of an Xrecord by walking from the named objects dictionary to a named
 * dictionary and then to a key in it.
 */
#include "ArxBase/ArxDistionary.h"
#include "ArxBase/OpenedObject.h"
#include "db/AcDbDictionary.h"

ZK_SUPPORT_CLASS_DEFINE(ArxDistionary)

using zk::support::Opened;

int ArxDistionary::Arx_ReadNamedObjDict(const CString& dictionary, const CString& key, resbuf*& list) {
    list = nullptr;
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr) return 0;
    AcDbObjectId dictId, recordId;
    {
        // Each dictionary is held just long enough to read the next id.
        Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
        if (!named || named->getAt(dictionary, dictId) != Acad::eOk) return 0;
    }
    {
        Opened<AcDbDictionary> dict(dictId, AcDb::kForRead);
        if (!dict || dict->getAt(key, recordId) != Acad::eOk) return 0;
    }
    Opened<AcDbXrecord> record(recordId, AcDb::kForRead);
    if (!record || record->rbChain(&list) != Acad::eOk) {
        // A failed read may have touched list, so it is put back to null to match the 0 result.
        list = nullptr;
        return 0;
    }
    return 1;
}

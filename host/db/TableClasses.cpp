/*
 * Calls desc() on the classes of symbol tables, their records, block begin and end, dictionaries
 * and xrecords. The results are dropped, so the calls serve for their effect alone. General
 * classes come before the special ones, such as AcDbSymbolTable before AcDbBlockTable; a new class
 * belongs after its base.
 */
#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTables.h"
#include "db/HostClasses.h"

namespace zk::db {

void registerTableClasses() {
    AcDbSymbolTable::desc();
    AcDbSymbolTableRecord::desc();
    AcDbBlockTable::desc();
    AcDbBlockTableRecord::desc();
    AcDbBlockBegin::desc();
    AcDbBlockEnd::desc();
    AcDbLayerTable::desc();
    AcDbLayerTableRecord::desc();
    AcDbTextStyleTable::desc();
    AcDbTextStyleTableRecord::desc();
    AcDbLinetypeTable::desc();
    AcDbLinetypeTableRecord::desc();
    AcDbRegAppTable::desc();
    AcDbRegAppTableRecord::desc();
    AcDbAbstractViewTableRecord::desc();
    AcDbViewTable::desc();
    AcDbViewTableRecord::desc();
    AcDbViewportTable::desc();
    AcDbViewportTableRecord::desc();
    AcDbUCSTable::desc();
    AcDbUCSTableRecord::desc();
    AcDbDimStyleTable::desc();
    AcDbDimStyleTableRecord::desc();
    AcDbDictionary::desc();
    AcDbXrecord::desc();
}

}  // namespace zk::db

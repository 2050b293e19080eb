// The writer of a whole DXF file. A first pass over the drawing plans what the file needs
// beyond the objects (class records, handles of the BLOCK, ENDBLK, SEQEND and LAYOUT objects
// to be made), so that the header's $HANDSEED is right; a second pass writes the sections.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>
#include "db/AcDbDatabase.h"
#include "dxf/DxfOutFiler.h"
#include "dxf/KeptFileContent.h"
#include "dxf/LayoutObjects.h"
#include "dxf/Progress.h"

class AcDbEntity;
class AcRxClass;

namespace zk::dxf {

class DrawingWriter {
public:
    DrawingWriter(const AcDbDatabase* db, GroupWriter& writer, const Progress& progress);
    void write();

private:
    // What the writer needs to know of each class of object in the drawing.
    struct ClassInfo {
        const AcRxClass* cls = nullptr;
        std::string dxfName;          // empty for proxies, which carry their own
        bool entity = false, complex = false, tableOrRecord = false, proxy = false, custom = false;
        std::int64_t instances = 0;
    };

    // ---- planning (WritePlan.cpp) ----
    void plan();
    ClassInfo& infoOf(const AcDbObject* obj);
    void planBlocks();
    void planLayouts(bool drawingHasLayouts);
    // A handle for an object the file needs; the save fails when none is left.
    std::uint64_t newHandle();

    // ---- sections (DrawingWriter.cpp) ----
    void writeHeader();
    void writeClasses();
    void writeTables();
    void writeBlocks();
    void writeEntities();
    void writeObjects();
    void writeRawSections();
    void beginSection(const char* name);
    void endSection();

    // dxfName: the record name when the class gives none (tables are "TABLE"). extra: the
    // groups added to the object, instead of its additions_.
    void writeObject(const AcDbObject* obj, std::string_view dxfName = {}, const zk::db::KeptGroup* nameGroup = nullptr,
                     const std::vector<Addition>* extra = nullptr);
    void writeEntity(const AcDbEntity* ent);
    void writeWithProxyGraphics(const AcDbEntity* ent);
    void writeEntitiesOf(AcDbObjectId block);
    void writeMadeObject(const AcDbObject* obj, std::uint64_t handle);
    void writeSeqEnd(const AcDbEntity* owner, std::uint64_t handle);
    std::string_view dxfNameOf(const AcDbObject* obj);
    void reportProgress();

    const AcDbDatabase* db_;
    GroupWriter& w_;
    DxfOutFiler filer_;
    const Progress& progress_;
    const KeptFileContent* kept_;

    std::vector<ClassInfo> classes_;
    std::unordered_map<const AcRxClass*, std::size_t> classIndex_;  // where in classes_ each class is
    std::size_t lastClass_ = 0;
    std::unordered_map<std::string, std::int64_t> proxyCounts_;  // by original DXF name
    std::vector<const AcDbObject*> objects_;                     // OBJECTS after the named dictionary
    // Objects written with groups added (a layout block's 340, a dictionary's entries).
    std::unordered_map<const AcDbObject*, std::vector<Addition>> additions_;
    // Handles of the BLOCK, ENDBLK and SEQEND objects written for objects that lack them.
    std::unordered_map<const AcDbObject*, std::uint64_t> madeBegin_, madeEnd_, madeSeqEnd_;
    LayoutPlan layouts_;
    std::uint64_t nextHandle_ = 1;
    std::uint64_t written_ = 0;
    bool proxyGraphics_ = true;  // the drawing's PROXYGRAPHICS
    // The proxy graphics of the entity being written and their groups, their room reused.
    std::vector<std::uint8_t> graphics_;
    std::vector<Addition> graphicsAddition_;
};

}  // namespace zk::dxf

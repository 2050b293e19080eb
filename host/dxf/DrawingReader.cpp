/*
 * Turns a stream of DXF groups into the contents of an empty database. The readDxf functions open
 * a group reader and hand it to read(), which goes through the sections one by one and then calls
 * finish() for the work that needs the whole file. This class and its filer pull from the same
 * group reader, so a group pushed back by one is the next one the other gets. What the database
 * has no place for gathers in kept_, which finish() hands over for the writer. Failures leave as
 * DxfError with the line reached.
 */
#include "dxf/DrawingReader.h"

#include <charconv>
#include <new>

#include "base/Blanks.h"
#include "db/AcDbSymbolTable.h"
#include "db/HeaderVars.h"
#include "db/LineWeights.h"
#include "db/LiveObjects.h"
#include "db/ReaderAccess.h"
#include "dxf/DxfError.h"

namespace zk::dxf {

// A group as kept: strings decoded to UTF-8 (once the code page is known: not yet in the
// header), numbers checked and without blanks.
db::KeptGroup keptGroup(const Group& g, const CodePage* codePage) {
    db::KeptGroup k{g.code, {}};
    // The buffer handed to checkedValue; it has to live until the result is copied into the kept
    // group.
    std::string mended;
    if (groupType(g.code) != GroupType::String) k.text.assign(trimBlanks(checkedValue(g, mended)));
    else if (codePage != nullptr) codePage->decodeText(g.value, k.text);
    else k.text.assign(g.value);
    return k;
}

DrawingReader::DrawingReader(AcDbDatabase* db, GroupReader& reader, const Progress& progress)
    : db_(db), reader_(reader), filer_(reader, db), progress_(progress), kept_(std::make_unique<KeptFileContent>()),
      boxes_(*db) {}

void DrawingReader::read() {
    try {
        // A file without a HEADER section is read with this code page to its end.
        reader_.setCodePage(CodePage::undeclared());  // until a header names one
        readSections();
        finish();
    } catch (const DxfError&) {
        // Already carries its own line, so it passes unchanged; the handlers below add the line
        // reached to errors that have none.
        throw;
    } catch (const std::bad_alloc&) {
        throw DxfError(line(), "not enough memory to read the drawing");
    } catch (const std::exception& e) {
        throw DxfError(line(), e.what());
    }
}

// The filer takes groups without touching lastLine_, so the larger of the two is the line really
// reached.
long DrawingReader::line() const { return std::max(lastLine_, filer_.line()); }

const Group& DrawingReader::take() {
    const Group* g = reader_.take();
    // Running out of groups is an error here, since a complete file ends with "0 EOF", which
    // readSections takes itself. The text names the open section, or says "before EOF" when
    // section_ is empty.
    if (g == nullptr)
        throw DxfError(line(), "the file ends early, " +
                                   (section_.empty() ? std::string("before \"0 EOF\"") : "in the " + section_ + " section"));
    lastLine_ = g->line;
    return *g;
}

Group DrawingReader::next() {
    Group g = take();
    // Lets asString() decode the value with the page in force now; readHeader changes that page
    // when it is done.
    g.codePage = &reader_.codePage();
    return g;
}

void DrawingReader::nextType() {
    const Group& g = take();
    if (g.code != 0)
        throw DxfError(g.line, "expected the start of an object (group code 0), found group code " + std::to_string(g.code));
    // Copied out, because the next take() may replace the group that g refers to.
    type_.assign(trimBlanks(g.value));
    typeLine_ = g.line;
}

void DrawingReader::unexpected(const char* where) {
    throw DxfError(typeLine_, "unexpected \"" + type_ + "\" " + where);
}

void DrawingReader::reportProgress() {
    // The mask lets through every 1024th object: 1024 is 0x400, and 0x400 & 0x3FF is 0. Without a
    // progress callback nothing is counted.
    if (progress_ && (++objectsRead_ & 0x3FF) == 0) progress_(reader_.offset(), reader_.size());
}

void DrawingReader::readSections() {
    Group g;
    bool any = false;
    for (;;) {
        if (!reader_.next(g)) {
            if (!any) throw DxfError(0, "the file is empty");
            throw DxfError(line(), "the file ends early, before \"0 EOF\"");
        }
        lastLine_ = g.line;
        any = true;
        std::string_view v = trimBlanks(g.value);
        if (g.code != 0 || (v != "SECTION" && v != "EOF"))
            throw DxfError(g.line, "expected \"0 SECTION\" or \"0 EOF\", found group code " + std::to_string(g.code) +
                                       " with " + quotedValue(v));
        if (v == "EOF") break;
        Group name = next();
        if (name.code != 2) throw DxfError(name.line, "expected the section name (group code 2)");
        section_.assign(trimBlanks(name.value));
        if (section_ == "HEADER") readHeader();
        else if (section_ == "CLASSES") readClasses();
        else if (section_ == "TABLES") readTables();
        else if (section_ == "BLOCKS") readBlocks();
        else if (section_ == "ENTITIES") readEntities();
        else if (section_ == "OBJECTS") readObjects();
        else readRawSection(section_);
        // Cleared so that an error between sections does not name the section just finished.
        section_.clear();
        if (progress_) progress_(reader_.offset(), reader_.size());
    }
}

// Variables are kept as read, in order. Their strings are decoded once the code page is
// known, which $ACADVER and $DWGCODEPAGE tell.
void DrawingReader::readHeader() {
    struct RawVar {
        std::string name;
        std::vector<db::KeptGroup> groups;
    };
    std::vector<RawVar> vars;
    std::string acadVer, codePage;
    for (;;) {
        Group g = next();
        if (g.code == 0) {
            if (trimBlanks(g.value) != "ENDSEC") throw DxfError(g.line, "expected \"0 ENDSEC\" at the end of the HEADER section");
            // dxflib 2 ends the header early, after $HANDSEED, and goes on with the rest.
            Group after;
            // The group after ENDSEC decides. A 9 means that more variables follow, and the
            // pushed-back group is read by the next turn of the loop. Anything else ends the
            // header, and at the end of the file readSections reports the missing EOF.
            if (!reader_.next(after)) break;
            reader_.pushBack(after);
            if (after.code != 9) break;
            continue;
        }
        if (g.code == 9) {
            vars.push_back({db::HeaderVars::normalize(trimBlanks(g.value)), {}});
            continue;
        }
        if (vars.empty()) throw DxfError(g.line, "a header value (group code " + std::to_string(g.code) + ") before the first variable name");
        // The null code page keeps the raw bytes of strings, as $DWGCODEPAGE may come after
        // variables that need it.
        vars.back().groups.push_back(keptGroup(g, nullptr));
        mendLineWeight(vars.back().name, vars.back().groups.back(), g.line);
        // Only the first value of a variable can name the version or the code page.
        if (vars.back().groups.size() == 1) {
            if (vars.back().name == "$ACADVER") acadVer = vars.back().groups[0].text;
            if (vars.back().name == "$DWGCODEPAGE") codePage = vars.back().groups[0].text;
        }
    }
    // Has to come before the loop below, which decodes the header strings, and before the later
    // sections, which decode as they are read.
    reader_.setCodePage(CodePage::forDrawing(acadVer, codePage));
    const CodePage& cp = reader_.codePage();
    for (auto& v : vars) {
        for (auto& k : v.groups) {
            if (groupType(k.code) != GroupType::String) continue;
            std::string decoded;
            cp.decodeText(k.text, decoded);
            k.text = std::move(decoded);
        }
        // Wrapped in a Group to use its handle conversion. This has to be done before the groups
        // are moved into the header variables below.
        if (v.name == "$HANDSEED" && !v.groups.empty()) {
            Group seed{.code = v.groups[0].code, .value = v.groups[0].text, .line = lastLine_, .number = {}};
            db_->setHandseed(AcDbHandle(seed.asHandle()));
        }
        db_->headerVars().set(v.name, std::move(v.groups));
    }
}

// The current line weight ($CELWEIGHT) that is none reads as "by layer", as an entity's does.
void DrawingReader::mendLineWeight(std::string_view var, db::KeptGroup& value, long line) {
    if (var != "$CELWEIGHT" || value.code != 370) return;
    long long weight = 0;
    const auto [end, ec] = std::from_chars(value.text.data(), value.text.data() + value.text.size(), weight);
    // The whole text has to be a number: for "25x" the conversion stops at the x, end falls short
    // of the text's end, and the value is replaced.
    if (ec == std::errc() && end == value.text.data() + value.text.size() && db::isLineWeight(weight)) return;
    filer_.warnAt(line, "$CELWEIGHT: group code 370: " + value.text + " is not a line weight; read as by layer");
    value.text = "-1";
}

bool DrawingReader::nextInRecord(Group& g) {
    g = next();
    if (g.code != 0) return true;
    // The 0 group belongs to the next record, so it goes back for nextType() to read.
    reader_.pushBack(g);
    return false;
}

void DrawingReader::readClasses() {
    for (;;) {
        nextType();
        if (type_ == "ENDSEC") return;
        if (type_ != "CLASS") unexpected("in the CLASSES section (expected \"0 CLASS\")");
        ClassRecord c;
        Group g;
        while (nextInRecord(g)) {
            switch (g.code) {
                case 1: c.dxfName.assign(trimBlanks(g.value)); break;
                case 2: c.cppName = g.asString(); break;
                case 3: c.appName = g.asString(); break;
                case 90: c.proxyFlags = g.asInt(); break;
                case 91: c.instances = g.asInt(); break;
                case 280: c.wasProxy = static_cast<int>(g.asInt()); break;
                case 281: c.isEntity = g.asInt() != 0; break;
                // Unknown groups stay with the record in their order, and the writer puts them
                // after the known ones.
                default: c.extra.push_back(keptGroup(g, &reader_.codePage())); break;
            }
        }
        // The writer matches and counts classes by this name, so a record without it could not be
        // used.
        if (c.dxfName.empty()) throw DxfError(typeLine_, "a CLASS record without its DXF name (group code 1)");
        kept_->classes.push_back(std::move(c));
    }
}

// A section the host does not read is kept whole; only "0 ENDSEC" ends it.
void DrawingReader::readRawSection(std::string name) {
    RawBlock block{std::move(name), {}};
    for (;;) {
        Group g = next();
        if (g.code == 0) {
            std::string_view v = trimBlanks(g.value);
            if (v == "ENDSEC") break;
            // Either one shows that ENDSEC was left out; going on would swallow the following
            // sections. Other 0 groups are kept as content.
            if (v == "EOF" || v == "SECTION")
                throw DxfError(g.line, "the " + block.name + " section has no \"0 ENDSEC\"");
        }
        block.groups.push_back(keptGroup(g, &reader_.codePage()));
    }
    // The frame (SECTION, name, ENDSEC) is not among the groups; the writer makes it again.
    kept_->sections.push_back(std::move(block));
}

void DrawingReader::finish() {
    // The entities are all read: their boxes are waited for before anything below changes the
    // records they were measured with.
    boxes_.finish();
    ensureTables();
    db_->ensureStandardContents();
    // Records belong to their tables, whatever their owner groups said.
    for (int slot = 0; slot < AcDbDatabase::kTableCount; ++slot) {
        AcDbObjectId tableId = db_->tableId(slot);
        auto* table = AcDbSymbolTable::cast(db::slotObject(tableId));
        if (table == nullptr) continue;
        // Recreates the owner link from the table's own list, so both directions agree; ids
        // without an object are passed over.
        for (const auto& id : table->recordIds())
            if (AcDbObject* rec = db::slotObject(id)) db::setOwner(rec, tableId);
    }
    // Every handle of the file is known now: what the reader made takes handles above them.
    if (!db_->assignDeferredHandles() || db_->handlesExhausted())
        throw DxfError(line(), "the file uses handles up to FFFFFFFFFFFFFFFF, the last there is: "
                               "no handles are left for new objects");
    // From here on the order matters little to the handles, but kept_ is empty after the move
    // below, so nothing later may use it.
    db_->setReadWarnings(filer_.takeWarnings());
    db_->setFileExtras(std::move(kept_));
    db_->rebuildSpatialIndex();
    if (progress_) progress_(reader_.size(), reader_.size());
}

static void readInto(AcDbDatabase* db, GroupReader& reader, const Progress& progress) {
    // Handles in the file could collide with those of objects already there.
    if (db->numObjects() != 0) throw DxfError(0, "a drawing can only be read into an empty database");
    // Objects of DXF files take 100 to 300 bytes each.
    db->reserveObjects(static_cast<size_t>(reader.size() / 200));
    // Objects made while reading get their handles in finish(). Given one at once, such an object
    // could take a handle that a later line of the file uses.
    db->deferNewHandles();
    DrawingReader(db, reader, progress).read();
}

void readDxf(AcDbDatabase* db, const std::filesystem::path& path, const Progress& progress) {
    GroupReader reader = GroupReader::openFile(path);
    readInto(db, reader, progress);
}

void readDxfFromMemory(AcDbDatabase* db, std::string_view content, const Progress& progress) {
    GroupReader reader = GroupReader::fromMemory(content);
    readInto(db, reader, progress);
}

}  // namespace zk::dxf

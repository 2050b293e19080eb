// zelkova dump IN.dxf: lists what was read of a drawing: version, code page, entities by
// type, layers, text styles, blocks and the first entities with their main fields.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "Commands.h"
#include "DrawingFiles.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/LiveObjects.h"
#include "db/SymbolLookup.h"
#include "dxf/DxfRecordName.h"
#include "dxf/GroupCapture.h"

namespace zk::app {
namespace {

// Names are held as wide strings, while printf writes bytes to the terminal, so names pass through
// here before they are printed.
std::string utf8(const std::wstring& s) { return zk::wideToUtf8(s); }
// An empty field prints as a dash, so that a label in the listing is not left without a value.
std::string orDash(const std::wstring& s) { return s.empty() ? std::string("-") : utf8(s); }

// Columns a character takes on a terminal: two for the wide (CJK) ones.
int columns(wchar_t c) {
    // The character is compared as an unsigned code point, since wchar_t may be signed.
    const auto u = static_cast<std::uint32_t>(c);
    // U+4E2D falls in 0x2E80 to 0xA4CF and takes two columns; the letter A falls in none of the
    // ranges and takes one.
    const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) ||
                      (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                      (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x20000 && u <= 0x3FFFD);
    return wide ? 2 : 1;
}

// A name padded with blanks to a column width, for names in any script.
std::string padded(const std::wstring& name, int width = 20) {
    // Width is counted in terminal columns, not bytes, which a printf field width would count.
    // Three CJK characters are nine bytes of UTF-8 but six columns, so at width 20 they get 14
    // blanks.
    int used = 0;
    for (wchar_t c : name) used += columns(c);
    // At least one blank is added even when the name fills or exceeds the width, so callers print
    // the next field straight after it.
    return utf8(name) + std::string(static_cast<size_t>(std::max(1, width - used)), ' ');
}

// The result may be null, and callers test it before use.
template <class T>
const T* live(AcDbObjectId id) {
    return db::liveObject<T>(id);
}

// A variable that getText does not find prints as a dash.
std::string header(const AcDbDatabase& db, const char* name) {
    std::string v;
    return db.headerVars().getText(name, v) ? v : std::string("-");
}

// The kinds of colour are asked for in turn and the plain index comes last, so a colour set by
// layer or block prints as a word and not as a number.
std::string colorText(const AcCmColor& c) {
    if (c.isByColor()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "rgb %u,%u,%u", c.red(), c.green(), c.blue());
        return buf;
    }
    if (c.isByLayer()) return "bylayer";
    if (c.isByBlock()) return "byblock";
    return std::to_string(c.colorIndex());
}

// The three named values are settled first; other values are taken as hundredths of a millimetre,
// so 25 prints as "0.25mm".
std::string lineWeightText(int lw) {
    switch (lw) {
        case AcDb::kLnWtByLayer: return "bylayer";
        case AcDb::kLnWtByBlock: return "byblock";
        case AcDb::kLnWtByLwDefault: return "default";
        default: {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%.2fmm", lw / 100.0);
            return buf;
        }
    }
}

// Calls f for the records that are live and of type Record, in the table's order. With no table f
// is not called, and the section shows just its heading. Record has to be named by the caller, as
// it cannot be deduced from the arguments.
template <class Record, class F>
void eachRecord(const AcDbDatabase& db, AcDbObjectId tableId, F f) {
    const auto* table = live<AcDbSymbolTable>(tableId);
    if (table == nullptr) return;
    for (const auto& id : table->recordIds())
        if (const auto* rec = live<Record>(id)) f(*rec);
}

// Adds one for each id that still leads to a live entity, so the result can be smaller than the
// length of the id list.
size_t liveEntities(const AcDbBlockTableRecord& block) {
    size_t n = 0;
    for (const auto& id : block.entityIds()) n += live<AcDbEntity>(id) != nullptr;
    return n;
}

// The entity's own groups (after its common part), points joined: "10=(1,2,0) 40=2.5".
std::string mainFields(const AcDbEntity& ent, size_t maxFields) {
    const auto groups = zk::dxf::GroupCapture::groupsOf(&ent);
    // The start moves past the last AcDbEntity marker, where the entity's own data begins. Without
    // such a marker it stays 0 and the groups are read from the first one.
    size_t start = 0;
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].code == 100 && groups[i].text == "AcDbEntity") start = i + 1;
    std::string out;
    size_t fields = 0;
    for (size_t i = start; i < groups.size() && fields < maxFields; ++i) {
        const auto& g = groups[i];
        // Subclass markers, owner handles, control strings, layer and colour are passed over and
        // do not use up maxFields. The caller prints the layer itself.
        if (g.code == 100 || g.code == 330 || g.code == 102 || g.code == 8 || g.code == 62) continue;
        std::string value = g.text.size() > 40 ? g.text.substr(0, 40) + "..." : g.text;
        // DXF gives a point's Y the code of its X plus 10 and its Z the code plus 20; 210 starts
        // the extrusion direction in the same way.
        const bool point = (g.code >= 10 && g.code <= 18) || g.code == 210;
        // The next group must really be the matching Y, otherwise the value is printed as a single
        // number. Groups 10=5, 20=7, 40=2.5 give "10=(5,7) 40=2.5", because 40 is not the Z code
        // 30.
        if (point && i + 1 < groups.size() && groups[i + 1].code == g.code + 10) {
            value = "(" + g.text + "," + groups[i + 1].text;
            // The index moves over Y, and below over Z, so that they are not listed again as
            // fields; a whole point counts as one field.
            ++i;
            if (i + 1 < groups.size() && groups[i + 1].code == g.code + 20) value += "," + groups[++i].text;
            value += ")";
        }
        // Each field brings its own leading blank, which is why the caller's format has none after
        // the colon.
        out += " " + std::to_string(g.code) + "=" + value;
        ++fields;
    }
    return out;
}

// The drawing is only read here, and it must outlive the call because entity pointers are gathered
// first and printed at the end.
void dump(const AcDbDatabase& db, const std::string& path, size_t firstEntities) {
    std::printf("file         %s\n", path.c_str());
    std::printf("version      %s\n", header(db, "$ACADVER").c_str());
    std::printf("code page    %s\n", header(db, "$DWGCODEPAGE").c_str());
    std::printf("handle seed  %s\n", db.handseed().hex().c_str());

    // An ordered map, so the types are listed by name and not in the order they were met.
    std::map<std::string, size_t> types;
    size_t model = 0, paper = 0, inBlocks = 0;
    std::vector<const AcDbEntity*> first;
    // One pass over the blocks fills the type counts, the three totals and the list of first
    // entities, all before any of them is printed.
    eachRecord<AcDbBlockTableRecord>(db, db.blockTableId(), [&](const AcDbBlockTableRecord& block) {
        const AcDbObjectId id = block.objectId();
        for (const auto& eid : block.entityIds()) {
            const auto* ent = live<AcDbEntity>(eid);
            if (ent == nullptr) continue;
            ++types[zk::dxf::dxfRecordName(ent)];
            // Model and paper space are block records too, told apart by id. Any other block,
            // including a further paper layout, is counted under blocks.
            if (id == db.modelSpaceId()) {
                ++model;
                // A limit of 0 leaves the list empty, while counting goes on for all entities.
                if (first.size() < firstEntities) first.push_back(ent);
            } else if (id == db.paperSpaceId()) {
                ++paper;
            } else {
                ++inBlocks;
            }
        }
    });
    std::printf("\nentities (model space %zu, paper space %zu, in blocks %zu)\n", model, paper, inBlocks);
    for (const auto& [type, n] : types) std::printf("  %s%zu\n", padded(zk::utf8ToWide(type)).c_str(), n);

    std::printf("\nlayers\n");
    eachRecord<AcDbLayerTableRecord>(db, db.layerTableId(), [&](const AcDbLayerTableRecord& l) {
        // Stays empty for a layer in its ordinary state, so nothing follows the line weight.
        std::string flags;
        if (l.isOff()) flags += " off";
        if (l.isFrozen()) flags += " frozen";
        if (l.isLocked()) flags += " locked";
        if (!l.isPlottable()) flags += " no-plot";
        std::printf("  %scolour %s  linetype %s  lineweight %s%s\n", padded(l.name()).c_str(),
                    colorText(l.color()).c_str(), utf8(zk::db::recordName(l.linetypeObjectId())).c_str(),
                    lineWeightText(l.lineWeight()).c_str(), flags.c_str());
    });

    std::printf("\ntext styles\n");
    eachRecord<AcDbTextStyleTableRecord>(db, db.textStyleTableId(), [&](const AcDbTextStyleTableRecord& s) {
        std::printf("  %sfont %s  big font %s  typeface %s  height %g  width %g\n", padded(s.name()).c_str(),
                    orDash(s.fileNameText()).c_str(), orDash(s.bigFontText()).c_str(), orDash(s.typefaceText()).c_str(),
                    s.textSize(), s.xScale());
    });

    std::printf("\nblocks\n");
    // Model and paper space show up here as well, and liveEntities skips the same dead ids as the
    // totals above.
    eachRecord<AcDbBlockTableRecord>(db, db.blockTableId(), [&](const AcDbBlockTableRecord& b) {
        const AcGePoint3d o = b.origin();
        std::printf("  %s%zu entities  base (%g,%g,%g)\n", padded(b.name()).c_str(), liveEntities(b), o.x, o.y, o.z);
    });

    std::printf("\nfirst entities of model space\n");
    for (const AcDbEntity* ent : first)
        std::printf("  %s %s layer %s:%s\n", zk::dxf::dxfRecordName(ent).c_str(), ent->handle().hex().c_str(),
                    utf8(ent->layerName()).c_str(), mainFields(*ent, 8).c_str());
}

}  // namespace

void addDumpCommand(CLI::App& app, int& status) {
    CLI::App* cmd = app.add_subcommand("dump", "List what is read of a DXF drawing");
    // The option values are shared with the callback, which runs after this function has returned;
    // status is held by reference and must still exist then.
    auto in = std::make_shared<std::string>();
    auto count = std::make_shared<size_t>(10);
    cmd->add_option("IN", *in, "the drawing to read")->required();
    cmd->add_option("-n,--entities", *count, "how many of the first entities to list")->capture_default_str();
    cmd->callback([in, count, &status] {
        try {
            auto db = readDrawing(*in);
            dump(*db, *in, *count);
            // Handed over only after the last use, as db is empty from here on.
            keepUntilExit(std::move(db));
            status = kExitOk;
        } catch (const CommandFailure& f) {
            std::fprintf(stderr, "%s\n", f.what());
            // The failure carries both its finished message and its exit status, so nothing is
            // added to either.
            status = f.status;
        }
    });
}

}  // namespace zk::app

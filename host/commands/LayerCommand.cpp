// -LAYER: make and set, set, new, lock, unlock and colour, until an empty answer.
#include <string>
#include <vector>
#include "base/Blanks.h"
#include "db/AcCmColor.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/InputSource.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"

namespace zk::cmd {
namespace {

// Cuts the list at commas, trims blanks and drops empty parts: "A, ,B" gives "A" and "B".
std::vector<std::wstring> splitList(const std::wstring& list) {
    std::vector<std::wstring> names;
    size_t start = 0;
    // The test includes the end of the list, where a trailing comma leaves start; the part found
    // there is empty and is dropped. Start then moves one past the end, which stops the loop.
    while (start <= list.size()) {
        size_t comma = list.find(L',', start);
        if (comma == std::wstring::npos) comma = list.size();
        std::wstring name(zk::trimBlanks(std::wstring_view(list).substr(start, comma - start)));
        if (!name.empty()) names.push_back(name);
        start = comma + 1;
    }
    return names;
}

// Commas and wildcards such as * and ? are refused because the other options read their answers as
// comma-separated patterns, where such a name could not be told from a list or a pattern.
bool validLayerName(const std::wstring& name) {
    return !name.empty() && name.find_first_of(L"<>/\\\":;?*|,=`") == std::wstring::npos;
}

// Gives an empty string when the current layer cannot be opened.
std::wstring currentLayerName(AcDbDatabase* db) {
    AcDbLayerTableRecord* rec = nullptr;
    std::wstring name;
    if (acdbOpenObject(rec, db->clayer(), AcDb::kForRead) == Acad::eOk) {
        name = rec->name();
        rec->close();
    }
    return name;
}

// The layer of that name, made when missing (a null id for a name that is not valid).
AcDbObjectId ensureLayer(AcDbDatabase* db, const std::wstring& name, bool& made) {
    // Set at once, so that callers can tell an existing layer (an id, but not made) from a new one
    // on every path.
    made = false;
    if (!validLayerName(name)) {
        acutPrintf(L"\n图层名 \"%s\" 无效。", name.c_str());
        return {};
    }
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return {};
    AcDbObjectId id;
    if (table->getAt(name.c_str(), id) == Acad::eOk) {
        table->close();
        return id;
    }
    // Write access is taken just when a layer has to be added; finding an existing one needs no
    // more than reading.
    table->upgradeOpen();
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(name.c_str());
    // Once added, the record belongs to the table and is merely closed. If adding fails it is
    // still ours to delete, and the id is cleared so that the caller sees the failure.
    if (table->add(id, rec) == Acad::eOk) {
        rec->close();
        made = true;
    } else {
        delete rec;
        id.setNull();
    }
    table->close();
    return id;
}

// Applies the change to each layer whose name matches one of the list's patterns.
void forLayers(AcDbDatabase* db, const std::wstring& list, void (*change)(AcDbLayerTableRecord*, int), int arg) {
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
    // The ids are copied so that the table can be closed before the records are opened and
    // changed.
    std::vector<AcDbObjectId> ids = table->recordIds();
    table->close();
    for (const std::wstring& pattern : splitList(list)) {
        // Counted for each pattern, so that one without a match is reported even when others in
        // the list matched. A layer that matches two patterns is changed twice, with the same
        // value.
        int matched = 0;
        for (AcDbObjectId id : ids) {
            AcDbLayerTableRecord* rec = nullptr;
            if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) continue;
            if (zk::ed::wcMatchNoCase(rec->name().c_str(), pattern.c_str())) {
                ++matched;
                // Records are opened for read to test the name, and raised to write just for those
                // that match.
                rec->upgradeOpen();
                change(rec, arg);
            }
            rec->close();
        }
        if (matched == 0) acutPrintf(L"\n找不到匹配 \"%s\" 的图层。", pattern.c_str());
    }
}

// A layer that already exists is simply made current, so no message depends on made here.
void makeLayer(AcDbDatabase* db, const std::wstring& name) {
    bool made = false;
    AcDbObjectId id = ensureLayer(db, name, made);
    if (!id.isNull()) db->setClayer(id);
}

// Unlike makeLayer, this creates nothing: an unknown name is reported and the current layer stays.
void setLayer(AcDbDatabase* db, const std::wstring& name) {
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectId id;
    Acad::ErrorStatus es = table->getAt(name.c_str(), id);
    // Closed before the result is looked at, so one close serves both outcomes.
    table->close();
    if (es != Acad::eOk) {
        acutPrintf(L"\n找不到图层 \"%s\"。", name.c_str());
        return;
    }
    db->setClayer(id);
}

void newLayers(AcDbDatabase* db, const std::wstring& list) {
    for (const std::wstring& name : splitList(list)) {
        bool made = false;
        AcDbObjectId id = ensureLayer(db, name, made);
        // A null id was already reported by ensureLayer if the name was not valid, so just the
        // existing layer is mentioned here.
        if (!id.isNull() && !made) acutPrintf(L"\n图层 \"%s\" 已存在。", name.c_str());
    }
}

void askColour(AcDbDatabase* db) {
    int colour = 0;
    for (;;) {
        // The prompt refuses Enter, zero and negative numbers, which leaves the upper limit to
        // check below: 256 is asked again, 255 passes. The flags last for one prompt and so are
        // set on every turn.
        acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG);
        if (acedGetInt(L"\n输入颜色号 (1-255): ", &colour) != RTNORM) return;
        if (colour <= 255) break;
        acutPrintf(L"\n颜色号须在 1 到 255 之间。");
    }
    std::wstring current = currentLayerName(db);
    std::wstring prompt = L"\n输入要着色的图层名列表 <" + current + L">: ";
    std::wstring list = askLine(prompt.c_str());
    forLayers(db, list.empty() ? current : list,
              [](AcDbLayerTableRecord* rec, int c) {
                  // The function is passed as a plain pointer and can capture nothing, so the
                  // colour number travels through the int argument.
                  AcCmColor color;
                  color.setColorIndex(static_cast<Adesk::UInt16>(c));
                  rec->setColor(color);
              },
              colour);
}

}  // namespace

// Returns to the option prompt after each change and ends on Enter or cancel. The current layer is
// read anew on every turn, as Make and Set may have changed it.
void cmdLayer() {
    AcDbDatabase* db = currentDatabase();
    if (db == nullptr) return;
    for (;;) {
        acutPrintf(L"\n当前图层: \"%s\"", currentLayerName(db).c_str());
        // The capitals are the shortest form one may type, so locking needs LO. The keyword comes
        // back in this very spelling, and the comparison below has to use "LOck".
        acedInitGet(0, L"Make Set New LOck Unlock Color");
        ACHAR kw[16] = {};
        if (acedGetKword(L"\n输入选项 [生成(M)/设置(S)/新建(N)/锁定(LO)/解锁(U)/颜色(C)]: ", kw, 16) != RTNORM)
            return;
        std::wstring option = kw;
        if (option == L"Make") {
            std::wstring prompt = L"\n输入要生成的新图层的名称 <" + currentLayerName(db) + L">: ";
            std::wstring name = askLine(prompt.c_str());
            // Enter keeps the current layer: its name is found in the table and it is made current
            // again.
            makeLayer(db, name.empty() ? currentLayerName(db) : name);
        } else if (option == L"Set") {
            std::wstring name = askLine(L"\n输入要置为当前的图层名: ");
            if (!name.empty()) setLayer(db, name);
        } else if (option == L"New") {
            // An empty answer splits into no names, so nothing happens and no check is needed.
            newLayers(db, askLine(L"\n输入新图层的名称列表: "));
        } else if (option == L"LOck" || option == L"Unlock") {
            // One branch serves both options; the flag picks the prompt and reaches the layer
            // change as 1 or 0.
            bool lock = option == L"LOck";
            std::wstring list = askLine(lock ? L"\n输入要锁定的图层名列表: " : L"\n输入要解锁的图层名列表: ");
            if (!list.empty())
                forLayers(db, list, [](AcDbLayerTableRecord* rec, int on) { rec->setIsLocked(on != 0); }, lock);
        } else {
            askColour(db);
        }
    }
}

}  // namespace zk::cmd

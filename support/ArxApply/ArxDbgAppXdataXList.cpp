/*
 * Splits an object's extended data into one list per application and can join them again. Items
 * are moved, not copied, out of the object's chain into the list of the last 1001 item met,
 * keeping their order. The 1001 items themselves are kept only as names.
 */
#include "ArxApply/ArxDbgAppXdataXList.h"
#include "db/AcDbObject.h"

ArxDbgAppXdataXList::ArxDbgAppXdataXList() = default;
ArxDbgAppXdataXList::ArxDbgAppXdataXList(const ArxDbgAppXdataXList&) = default;
ArxDbgAppXdataXList& ArxDbgAppXdataXList::operator=(const ArxDbgAppXdataXList&) = default;
ArxDbgAppXdataXList::~ArxDbgAppXdataXList() = default;

ArxDbgAppXdataXList::ArxDbgAppXdataXList(const AcDbObject* object) {
    // A null object gives an empty list, so no applications.
    ArxDbgRbList all(object ? object->xData() : nullptr);
    while (resbuf* item = all.detachHead()) {
        if (item->restype == 1001) {
            m_apps.push_back(App{item->resval.rstring ? CString(item->resval.rstring) : CString(), {}});
            acutRelRb(item);
        } else if (!m_apps.empty()) {
            m_apps.back().items.addTail(item);
        } else {
            acutRelRb(item);  // an item before any application name belongs to none
        }
    }
}

ArxDbgRbList* ArxDbgAppXdataXList::find(const CString& appName) {
    for (App& app : m_apps) {
        if (app.name.CompareNoCase(appName) == 0) return &app.items;
    }
    // A pointer returned above leads into this object, which still owns the items.
    return nullptr;
}

resbuf* ArxDbgAppXdataXList::allXdata() const {
    ArxDbgRbList chain;
    for (const App& app : m_apps) {
        chain.addTail(acutBuildList(1001, app.name.GetString(), 0));
        // Duplicated so the stored lists stay whole; the caller owns the returned chain. An
        // application without items still contributes its 1001 item.
        if (!app.items.isEmpty()) chain.addTail(acutDupRb(app.items.data()));
    }
    return chain.orphanData();
}

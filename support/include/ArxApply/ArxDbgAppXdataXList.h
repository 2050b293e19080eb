// The extended data of an object split by application: one item list per application name.
#pragma once
#include <vector>
#include "ArxApply/ArxDbgRbList.h"
#include "win/CString.h"

class AcDbObject;

class ArxDbgAppXdataXList {
public:
    ArxDbgAppXdataXList();
    // The object's extended data, every application in the order stored.
    explicit ArxDbgAppXdataXList(const AcDbObject* object);
    ArxDbgAppXdataXList(const ArxDbgAppXdataXList&);
    ArxDbgAppXdataXList& operator=(const ArxDbgAppXdataXList&);
    virtual ~ArxDbgAppXdataXList();

    int count() const { return static_cast<int>(m_apps.size()); }
    bool isEmpty() const { return m_apps.empty(); }
    CString appNameAt(int index) const { return m_apps.at(index).name; }
    // The items after the application's name (1001) item; null for an unknown name (names
    // compare without regard to case).
    ArxDbgRbList* find(const CString& appName);
    void removeAt(int index) { m_apps.erase(m_apps.begin() + index); }
    // The whole data again as one chain (each application's 1001 item, then its items), for
    // setXData; the caller releases it.
    resbuf* allXdata() const;

private:
    struct App {
        CString name;
        ArxDbgRbList items;
    };
    std::vector<App> m_apps;
};

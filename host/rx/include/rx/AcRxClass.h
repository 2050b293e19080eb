// Runtime class descriptors and the class dictionary.
#pragma once
#include <string>
#include "rx/AcRxObject.h"

typedef AcRxObject* (*AcRxPseudoConstructor)();

class AcRxClass : public AcRxObject {
public:
    AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintVersion,
              int proxyFlags, AcRxPseudoConstructor ctor, const ACHAR* dxfName,
              const ACHAR* appName);

    static AcRxClass* desc();
    AcRxClass* isA() const override;

    const ACHAR* name() const { return m_name.c_str(); }
    const ACHAR* dxfName() const { return m_dxfName.c_str(); }
    const ACHAR* appName() const { return m_appName.c_str(); }
    const ACHAR* parentName() const { return m_parentName.c_str(); }
    // The parent descriptor; found by name when the parent registered after this class.
    AcRxClass* myParent() const;
    int proxyFlags() const { return m_proxyFlags; }
    int getClassVersion(int& maintVersion) const { maintVersion = m_maint; return m_dwgVersion; }
    AcRxPseudoConstructor constructor() const { return m_ctor; }
    AcRxObject* create() const { return m_ctor ? m_ctor() : nullptr; }
    bool isDerivedFrom(const AcRxClass* other) const;

    // Host classes are registered once at start-up and never deleted.
    bool isHostClass() const { return m_hostClass; }
    void setHostClass() { m_hostClass = true; }
    void setParent(AcRxClass* parent) { m_parent = parent; }

private:
    std::wstring m_name, m_parentName, m_dxfName, m_appName;
    mutable AcRxClass* m_parent = nullptr;
    int m_dwgVersion, m_maint, m_proxyFlags;
    AcRxPseudoConstructor m_ctor;
    bool m_hostClass = false;
};

// Creates a descriptor, adds it to the class dictionary and links it to its parent.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer,
                        int maintVer, int proxyFlags = 0,
                        AcRxPseudoConstructor pseudoConstructor = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr);
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags = 0,
                        AcRxPseudoConstructor pseudoConstructor = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr);
// Removes a descriptor from the class dictionary and frees it.
void deleteAcRxClass(AcRxClass* pClass);
// Links every descriptor to its parent by name.
bool acrxBuildClassHierarchy();
// A registered class found by its DXF record name, or null.
AcRxClass* acrxFindClassByDxfName(const ACHAR* dxfName);

// Defines desc()/isA()/rxInit() of a host class registered at start-up.
#define ACRX_DEFINE_HOST_CLASS(CLASS, PARENT, DXFNAME, CTOR)                        \
    AcRxClass* CLASS::gpDesc = nullptr;                                             \
    AcRxClass* CLASS::desc() {                                                      \
        if (gpDesc == nullptr) rxInit();                                            \
        return gpDesc;                                                              \
    }                                                                               \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); }                         \
    void CLASS::rxInit() {                                                          \
        if (gpDesc != nullptr) return;                                              \
        PARENT::desc();                                                             \
        gpDesc = newAcRxClass(L## #CLASS, L## #PARENT, 0, 0, 0, CTOR, DXFNAME, L"");\
        gpDesc->setHostClass();                                                     \
    }
#define ACRX_HOST_CTOR(CLASS) []() -> AcRxObject* { return new CLASS(); }

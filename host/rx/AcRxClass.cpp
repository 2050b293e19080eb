/*
 * Creates and links the runtime class descriptors behind isA and isDerivedFrom. A descriptor is
 * stored by name in the class dictionary and carries its parent's name beside a pointer to the
 * parent; the pointer is set at registration, on demand by myParent, or for the whole dictionary
 * by acrxBuildClassHierarchy. Kinship is decided by comparing descriptor addresses, so a class
 * must stand for one descriptor object throughout.
 */
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"

// Null names become empty strings, which later tests such as parentName()[0] == 0 rely on.
AcRxClass::AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintVersion,
                     int proxyFlags, AcRxPseudoConstructor ctor, const ACHAR* dxfName,
                     const ACHAR* appName)
    : m_name(name ? name : L""), m_parentName(parentName ? parentName : L""),
      m_dxfName(dxfName ? dxfName : L""), m_appName(appName ? appName : L""),
      m_dwgVersion(dwgVersion), m_maint(maintVersion), m_proxyFlags(proxyFlags), m_ctor(ctor) {}

AcRxClass* AcRxClass::desc() {
    static AcRxClass* d = [] {
        auto* c = new AcRxClass(L"AcRxClass", L"AcRxObject", 0, 0, 0, nullptr, L"", L"");
        c->setHostClass();
        c->setParent(AcRxObject::desc());
        acrxClassDictionary()->atPut(L"AcRxClass", c);
        return c;
    }();
    return d;
}
AcRxClass* AcRxClass::isA() const { return desc(); }

AcRxClass* AcRxClass::myParent() const {
    // The lookup is repeated while the pointer is null, so a class registered before its parent is
    // linked once the parent appears. The root's empty parent name ends the search.
    if (m_parent == nullptr && !m_parentName.empty())
        m_parent = static_cast<AcRxClass*>(acrxClassDictionary()->at(m_parentName.c_str()));
    return m_parent;
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
    for (const AcRxClass* c = this; c != nullptr; c = c->myParent())
        if (c == other) return true;
    return false;
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer,
                        int maintVer, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                        const ACHAR* dxfName, const ACHAR* appName) {
    auto* c = new AcRxClass(className, parentClassName, dwgVer, maintVer, proxyFlags,
                            pseudoConstructor, dxfName, appName);
    AcRxDictionary* dict = acrxClassDictionary();
    // A parent not yet registered is no error here: the name stays and myParent resolves it later.
    if (auto* parent = AcRxClass::cast(dict->at(c->parentName())))
        c->setParent(static_cast<AcRxClass*>(parent));
    dict->atPut(c->name(), c);
    return c;
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                        const ACHAR* appName) {
    return newAcRxClass(className, parentClassName, 0, 0, proxyFlags, pseudoConstructor, dxfName,
                        appName);
}

void deleteAcRxClass(AcRxClass* pClass) {
    if (pClass == nullptr) return;
    AcRxDictionary* dict = acrxClassDictionary();
    // Another descriptor may have taken the name since, and its entry must stay. The removal comes
    // before the loop because myParent looks names up and could link a child to pClass again.
    if (dict->at(pClass->name()) == pClass) dict->remove(pClass->name());
    // Children keep no dangling parent pointer.
    for (auto& [name, obj] : dict->entries()) {
        auto* c = static_cast<AcRxClass*>(obj);
        if (c->myParent() == pClass) c->setParent(nullptr);
    }
    delete pClass;
}

bool acrxBuildClassHierarchy() {
    AcRxDictionary* dict = acrxClassDictionary();
    bool ok = true;
    for (auto& [name, obj] : dict->entries()) {
        auto* c = static_cast<AcRxClass*>(obj);
        // A root class names no parent, so it does not count as a missing one.
        if (c->parentName()[0] == 0) continue;
        auto* parent = static_cast<AcRxClass*>(dict->at(c->parentName()));
        c->setParent(parent);
        // One missing parent makes the result false, but the loop goes on to link the rest.
        if (parent == nullptr) ok = false;
    }
    return ok;
}

AcRxClass* acrxFindClassByDxfName(const ACHAR* dxfName) {
    // Descriptors without a DXF name hold an empty string, so an empty request would match one of
    // them.
    if (dxfName == nullptr || dxfName[0] == 0) return nullptr;
    for (auto& [name, obj] : acrxClassDictionary()->entries()) {
        auto* c = static_cast<AcRxClass*>(obj);
        if (std::wstring_view(c->dxfName()) == dxfName) return c;
    }
    return nullptr;
}

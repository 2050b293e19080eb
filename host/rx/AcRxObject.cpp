/*
 * Supplies the descriptor at the root of the class hierarchy and the default type queries:
 * isKindOf starts from the virtual isA and climbs the parents, and queryX answers with the object
 * itself when that succeeds.
 */
#include "rx/AcRxObject.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"

namespace {
AcRxClass* rootDesc() {
    static AcRxClass* d = [] {
        // Must not call AcRxClass::desc, which asks for this descriptor as its parent: re-entering
        // a static initialiser is undefined.
        auto* c = new AcRxClass(L"AcRxObject", L"", 0, 0, 0, nullptr, L"", L"");
        c->setHostClass();
        acrxClassDictionary()->atPut(L"AcRxObject", c);
        return c;
    }();
    return d;
}
}  // namespace

AcRxClass* AcRxObject::desc() { return rootDesc(); }
AcRxClass* AcRxObject::isA() const { return rootDesc(); }

bool AcRxObject::isKindOf(const AcRxClass* aClass) const {
    const AcRxClass* c = isA();
    return c != nullptr && aClass != nullptr && c->isDerivedFrom(aClass);
}

AcRxObject* AcRxObject::queryX(const AcRxClass* protocolClass) const {
    return isKindOf(protocolClass) ? const_cast<AcRxObject*>(this) : nullptr;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }

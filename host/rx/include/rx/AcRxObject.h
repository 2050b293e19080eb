// Root of every runtime-typed object: class descriptor queries and checked casts.
#pragma once
#include "base/Adesk.h"
#include "base/AcadStatus.h"

class AcRxClass;

// Objects the host allocates on its heap; plain new/delete here.
class AcHeapOperators {};

class AcRxObject : public AcHeapOperators {
public:
    virtual ~AcRxObject() = default;

    static AcRxClass* desc();
    static AcRxObject* cast(const AcRxObject* inPtr) { return const_cast<AcRxObject*>(inPtr); }
    virtual AcRxClass* isA() const;

    bool isKindOf(const AcRxClass* aClass) const;
    AcRxObject* queryX(const AcRxClass* protocolClass) const;
    virtual AcRxObject* clone() const { return nullptr; }
    virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
    virtual bool isEqualTo(const AcRxObject* other) const { return other == this; }
};

// Declares the runtime members of a host class: desc(), cast(), isA().
#define ACRX_DECLARE_MEMBERS(CLASS)                                               \
    static AcRxClass* desc();                                                     \
    static CLASS* cast(const AcRxObject* inPtr) {                                 \
        return (inPtr == nullptr || !inPtr->isKindOf(CLASS::desc()))              \
                   ? nullptr                                                      \
                   : static_cast<CLASS*>(const_cast<AcRxObject*>(inPtr));         \
    }                                                                             \
    AcRxClass* isA() const override;                                              \
    static void rxInit();                                                         \
    static AcRxClass* gpDesc

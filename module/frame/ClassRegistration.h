// Registration of the module's custom classes in the host's class dictionary. A class whose
// name another descriptor already holds is refused ("Class mismatch"): the module then
// registers nothing and is not loaded, and the host keeps running.
#pragma once
#include "db/ThreadSafeEntities.h"
#include <span>
#include "rx/AcRxClass.h"

struct CustomClassInfo {
    const ACHAR* name;
    const ACHAR* parentName;
    int dwgVersion;
    int maintVersion;
    int proxyFlags;
    AcRxPseudoConstructor constructor;
    const ACHAR* dxfName;
    const ACHAR* appName;
};

// rxInit of a custom class: nothing when the class dictionary holds this descriptor already;
// "Class mismatch" with the class name and false when it holds another under the name; else
// makes the descriptor (newAcRxClass). True when the class is registered with desc afterwards.
bool rxInitCustomClass(AcRxClass*& desc, const CustomClassInfo& info);
// desc() of a custom class: the descriptor, looked up in the class dictionary once.
AcRxClass* customClassDesc(AcRxClass*& desc, const ACHAR* name);

// Declares the runtime members of a custom class of the module (inside the class).
#define ZK_DECLARE_CUSTOM_CLASS(CLASS)                                            \
    static AcRxClass* desc();                                                     \
    static CLASS* cast(const AcRxObject* inPtr) {                                 \
        return (inPtr == nullptr || !inPtr->isKindOf(CLASS::desc()))              \
                   ? nullptr                                                      \
                   : static_cast<CLASS*>(const_cast<AcRxObject*>(inPtr));         \
    }                                                                             \
    AcRxClass* isA() const override;                                              \
    static bool rxInit();                                                         \
    static AcRxClass* gpDesc

// Defines them; the default constructor is the pseudo-constructor.
#define ZK_DEFINE_CUSTOM_CLASS(CLASS, PARENT, DWGVER, MAINTVER, PROXYFLAGS, DXFNAME, APPNAME) \
    AcRxClass* CLASS::gpDesc = nullptr;                                                  \
    AcRxClass* CLASS::desc() { return customClassDesc(gpDesc, L## #CLASS); }             \
    AcRxClass* CLASS::isA() const { return CLASS::desc(); }                              \
    bool CLASS::rxInit() {                                                               \
        PARENT::desc();                                                                  \
        static const CustomClassInfo info = {                                            \
            L## #CLASS, L## #PARENT, DWGVER, MAINTVER, PROXYFLAGS,                       \
            []() -> AcRxObject* { return new CLASS(); }, DXFNAME, APPNAME};              \
        return rxInitCustomClass(gpDesc, info);                                          \
    }

// A class of the module: its rxInit and the slot of its descriptor.
struct ModuleClass {
    bool (*rxInit)();
    AcRxClass** descriptor;
    // Says when an entity of the class may be measured and drawn on any thread (none: never).
    zk::db::ReadyOnAnyThread readyOnAnyThread = nullptr;
};

// Registers the classes in order, builds the class hierarchy and lets the host's threads measure
// and draw the entities that say they are ready. On a mismatch the classes this call registered
// are removed again and false is returned.
bool registerModuleClasses(std::span<const ModuleClass> classes);
// Removes the classes from the class dictionary, last first, and clears their slots.
void unregisterModuleClasses(std::span<const ModuleClass> classes);

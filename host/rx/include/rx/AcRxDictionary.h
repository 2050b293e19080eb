// String-keyed dictionary of runtime objects: the system registry and the class dictionary.
#pragma once
#include <map>
#include <string>
#include "rx/AcRxObject.h"

class AcRxDictionary : public AcRxObject {
public:
    static AcRxDictionary* cast(const AcRxObject* p);

    AcRxObject* at(const ACHAR* key) const;
    // Stores the object under the key; returns the object it replaced, if any.
    AcRxObject* atPut(const ACHAR* key, AcRxObject* obj);
    // Takes the entry out and returns its object (not deleted).
    AcRxObject* remove(const ACHAR* key);
    bool has(const ACHAR* key) const { return at(key) != nullptr; }
    unsigned numEntries() const { return static_cast<unsigned>(m_entries.size()); }

    using Map = std::map<std::wstring, AcRxObject*>;
    const Map& entries() const { return m_entries; }

private:
    Map m_entries;
};

// The system registry ("ClassDictionary", "DynamicLinker", "ACAD_REGISTERED_COMMANDS", ...).
AcRxDictionary* acrxSysRegistry();
// The class dictionary: class name -> AcRxClass.
AcRxDictionary* acrxClassDictionary();

#define ACRX_CLASS_DICTIONARY L"ClassDictionary"

/*
 * Maps names to object pointers; atPut and remove hand the displaced pointer back and delete
 * nothing. The two process-wide dictionaries are made on first use, the class dictionary being
 * itself an entry of the system registry.
 */
#include "rx/AcRxDictionary.h"
#include "rx/AcRxClass.h"

AcRxDictionary* AcRxDictionary::cast(const AcRxObject* p) {
    return const_cast<AcRxDictionary*>(dynamic_cast<const AcRxDictionary*>(p));
}

AcRxObject* AcRxDictionary::at(const ACHAR* key) const {
    if (key == nullptr) return nullptr;
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const ACHAR* key, AcRxObject* obj) {
    // try_emplace leaves an existing entry untouched, so the old pointer can still be read and
    // returned below.
    auto [it, inserted] = m_entries.try_emplace(key, obj);
    if (inserted) return nullptr;
    AcRxObject* old = it->second;
    it->second = obj;
    return old;
}

AcRxObject* AcRxDictionary::remove(const ACHAR* key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return nullptr;
    AcRxObject* old = it->second;
    m_entries.erase(it);
    return old;
}

AcRxDictionary* acrxSysRegistry() {
    static AcRxDictionary* reg = new AcRxDictionary();
    return reg;
}

AcRxDictionary* acrxClassDictionary() {
    static AcRxDictionary* dict = [] {
        auto* d = new AcRxDictionary();
        acrxSysRegistry()->atPut(ACRX_CLASS_DICTIONARY, d);
        return d;
    }();
    return dict;
}

// The module's document-manager reactor: it carries the annotation settings and would keep a
// record per document, dropping it when the document closes.
#pragma once
#include <map>
#include "ap/AcApDocManager.h"
#include "module/frame/AnnotationSettings.h"

// The per-document record: the module keeps all its settings module-wide.
struct CDocData {};

template <class T>
class AsdkDataManager : public AcApDocManagerReactor {
public:
    AsdkDataManager() { acDocManager->addReactor(this); }
    ~AsdkDataManager() override { acDocManager->removeReactor(this); }
    AsdkDataManager(const AsdkDataManager&) = delete;
    AsdkDataManager& operator=(const AsdkDataManager&) = delete;

    // The record of the document, made on first use.
    T& docData(AcApDocument* doc) { return m_dataMap[doc]; }
    bool hasDocData(AcApDocument* doc) const { return m_dataMap.count(doc) != 0; }
    void documentToBeDestroyed(AcApDocument* doc) override { m_dataMap.erase(doc); }

    AnnotationSettings settings;

private:
    std::map<AcApDocument*, T> m_dataMap;
};

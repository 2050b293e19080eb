// Hears of documents being made, closed, locked and made current.
#pragma once
#include "ap/AcAp.h"
#include "rx/AcRxObject.h"

class AcApDocument;

// Each callback has an empty body, so a derived class overrides just those it needs.
class AcApDocManagerReactor : public AcRxObject {
public:
    virtual void documentCreateStarted(AcApDocument* doc) {}
    virtual void documentCreated(AcApDocument* doc) {}
    virtual void documentCreateCanceled(AcApDocument* doc) {}
    virtual void documentToBeDestroyed(AcApDocument* doc) {}
    // Gets a file name instead of the document pointer that documentToBeDestroyed passes.
    virtual void documentDestroyed(const ACHAR* fileName) {}
    // The mode arguments shift between this call and documentLockModeChanged. For a change from
    // kNone to kWrite, myCurrentMode is kNone here, with kWrite in myNewMode; there myPreviousMode
    // is kNone and myCurrentMode is kWrite.
    virtual void documentLockModeWillChange(AcApDocument* doc, AcAp::DocLockMode myCurrentMode,
                                            AcAp::DocLockMode myNewMode,
                                            AcAp::DocLockMode currentMode,
                                            const ACHAR* globalCmdName) {}
    virtual void documentLockModeChanged(AcApDocument* doc, AcAp::DocLockMode myPreviousMode,
                                         AcAp::DocLockMode myCurrentMode,
                                         AcAp::DocLockMode currentMode,
                                         const ACHAR* globalCmdName) {}
    virtual void documentBecameCurrent(AcApDocument* doc) {}
    virtual void documentToBeActivated(AcApDocument* doc) {}
    virtual void documentToBeDeactivated(AcApDocument* doc) {}
    virtual void documentActivated(AcApDocument* doc) {}
};

// The command stack: command groups with their commands, held in the system registry under
// "ACAD_REGISTERED_COMMANDS". The group added last is searched first; names compare without
// regard to case.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "base/AcadStatus.h"
#include "base/Adesk.h"
#include "rx/AcRxObject.h"

#define ACRX_COMMAND_DOCK L"ACAD_REGISTERED_COMMANDS"

#define ACRX_CMD_MODAL 0x00000000
#define ACRX_CMD_TRANSPARENT 0x00000001
#define ACRX_CMD_USEPICKSET 0x00000002
#define ACRX_CMD_REDRAW 0x00000004
#define ACRX_CMD_NOPERSPECTIVE 0x00000008
#define ACRX_CMD_NOMULTIPLE 0x00000010
#define ACRX_CMD_NOTILEMODE 0x00000020
#define ACRX_CMD_NOPAPERSPACE 0x00000040
#define ACRX_CMD_NOOEM 0x00000100
#define ACRX_CMD_UNDEFINED 0x00000200
#define ACRX_CMD_INPROGRESS 0x00000400
#define ACRX_CMD_DEFUN 0x00000800
#define ACRX_CMD_NONEWSTACK 0x00010000
#define ACRX_CMD_NOINTERNALLOCK 0x00020000
#define ACRX_CMD_DOCREADLOCK 0x00080000
#define ACRX_CMD_DOCEXCLUSIVELOCK 0x00100000
#define ACRX_CMD_SESSION 0x00200000
#define ACRX_CMD_INTERRUPTIBLE 0x00400000
#define ACRX_CMD_NOHISTORY 0x00800000
#define ACRX_CMD_NO_UNDO_MARKER 0x01000000
#define ACRX_CMD_NOBEDIT 0x02000000

typedef void (*AcRxFunctionPtr)();

// The context menu of a command (kept, not used by a command-line host).
class AcEdUIContext : public AcRxObject {
public:
    virtual void* getMenuContext(const AcRxClass* classtype, const void* selectedIds) { return nullptr; }
    virtual void onCommand(Adesk::UInt32 cmdIndex) {}
};

class AcEdCommand : public AcRxObject {
public:
    AcEdCommand(std::wstring group, std::wstring global, std::wstring local, Adesk::Int32 flags,
                AcRxFunctionPtr function, AcEdUIContext* context, int fcode, void* resource);
    const ACHAR* globalName() const { return m_global.c_str(); }
    const ACHAR* localName() const { return m_local.c_str(); }
    const ACHAR* groupName() const { return m_group.c_str(); }
    Adesk::Int32 commandFlags() const { return m_flags; }
    AcRxFunctionPtr functionAddr() const { return m_function; }
    void functionAddr(AcRxFunctionPtr f) { m_function = f; }
    AcEdUIContext* UIContext() const { return m_context; }
    int functionCode() const { return m_fcode; }
    void functionCode(int fcode) { m_fcode = fcode; }
    void* resourceHandle() const { return m_resource; }
    // Marks the command undefined (lookups with skipUndefed pass over it).
    void commandUndef(bool undefIt);
    bool isUndefined() const { return (m_flags & ACRX_CMD_UNDEFINED) != 0; }

private:
    std::wstring m_group, m_global, m_local;
    Adesk::Int32 m_flags;
    AcRxFunctionPtr m_function;
    AcEdUIContext* m_context;
    int m_fcode;
    void* m_resource;
};

// Walks the groups from the top of the stack and the commands of each in the order added.
class AcEdCommandIterator : public AcRxObject {
public:
    virtual bool done() const = 0;
    virtual bool next() = 0;
    virtual const AcEdCommand* command() const = 0;
    virtual const ACHAR* commandGroup() const = 0;
};

class AcEdCommandStack : public AcRxObject {
public:
    static AcEdCommandStack* cast(const AcRxObject* p);
    AcEdCommandStack();
    ~AcEdCommandStack() override;

    // eDuplicateKey when the group already has a command of that global or local name;
    // eInvalidInput for an empty group or name or a null function.
    Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName, const ACHAR* cmdLocalName,
                                 Adesk::Int32 commandFlags, AcRxFunctionPtr FunctionAddr,
                                 AcEdUIContext* UIContext = nullptr, int fcode = -1,
                                 void* hResourceHandle = nullptr, AcEdCommand** cmdPtrRet = nullptr);
    // The caller deletes the iterator.
    AcEdCommandIterator* iterator();
    AcEdCommand* lookupGlobalCmd(const ACHAR* cmdName);
    AcEdCommand* lookupLocalCmd(const ACHAR* cmdName);
    AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroups = true,
                           bool skipUndefed = false);
    // eKeyNotFound when the group or command is missing.
    Acad::ErrorStatus popGroupToTop(const ACHAR* cmdGroupName);
    Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName);
    Acad::ErrorStatus removeGroup(const ACHAR* groupName);

    struct Group {
        std::wstring name;
        std::vector<std::unique_ptr<AcEdCommand>> commands;
    };
    // Top of the stack first.
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

private:
    Group* findGroup(const ACHAR* name);
    std::vector<std::unique_ptr<Group>> m_groups;
};

// The command stack of the system registry (made on first use).
AcEdCommandStack* acedRegCmds();

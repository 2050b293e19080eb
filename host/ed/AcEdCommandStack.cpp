/*
 * Keeps the registered commands in named groups and finds them by name, ignoring case. The order
 * of the groups is the search order: a new group goes to the front, popGroupToTop() moves one
 * there, and the first match wins. Commands within a group stay in the order they were added. The
 * stack owns groups and commands through unique_ptr, so pointers it hands out stay valid while
 * either list grows or is reordered, until the command is removed. acedRegCmds() gives access to
 * the one stack kept in the system registry.
 */
#include "ed/AcEdCommandStack.h"
#include <cwctype>
#include "rx/AcRxDictionary.h"

namespace {

// The loop stops at the end of the shorter name, so the last test must see both at their end:
// "LINE" against "LIN" stops at i = 3 and fails there. A null b matches nothing, not even an empty
// name.
bool sameName(const std::wstring& a, const ACHAR* b) {
    if (b == nullptr) return false;
    size_t i = 0;
    for (; i < a.size() && b[i] != L'\0'; ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return i == a.size() && b[i] == L'\0';
}

bool empty(const ACHAR* s) { return s == nullptr || *s == L'\0'; }

// Walks the groups in search order. Between calls, either m_group is past the last group or
// m_command is a valid index in that group; skipEmpty() restores this after each step. With groups
// of 0 and 2 commands it starts at (1, 0), goes to (1, 1) and is done at (2, 0). It refers to the
// stack's own list, so it must not outlive the stack.
class StackIterator : public AcEdCommandIterator {
public:
    explicit StackIterator(const AcEdCommandStack& stack) : m_groups(stack.groups()) { skipEmpty(); }
    bool done() const override { return m_group >= m_groups.size(); }
    bool next() override {
        if (done()) return false;
        ++m_command;
        skipEmpty();
        return !done();
    }
    const AcEdCommand* command() const override {
        return done() ? nullptr : m_groups[m_group]->commands[m_command].get();
    }
    const ACHAR* commandGroup() const override { return done() ? nullptr : m_groups[m_group]->name.c_str(); }

private:
    void skipEmpty() {
        while (m_group < m_groups.size() && m_command >= m_groups[m_group]->commands.size()) {
            ++m_group;
            m_command = 0;
        }
    }
    const std::vector<std::unique_ptr<AcEdCommandStack::Group>>& m_groups;
    size_t m_group = 0, m_command = 0;
};

}  // namespace

AcEdCommand::AcEdCommand(std::wstring group, std::wstring global, std::wstring local, Adesk::Int32 flags,
                         AcRxFunctionPtr function, AcEdUIContext* context, int fcode, void* resource)
    : m_group(std::move(group)), m_global(std::move(global)), m_local(std::move(local)), m_flags(flags),
      m_function(function), m_context(context), m_fcode(fcode), m_resource(resource) {}

// The command stays registered; only the flag changes, which lookupCmd() checks when told to skip
// undefined commands.
void AcEdCommand::commandUndef(bool undefIt) {
    if (undefIt) m_flags |= ACRX_CMD_UNDEFINED;
    else m_flags &= ~ACRX_CMD_UNDEFINED;
}

AcEdCommandStack* AcEdCommandStack::cast(const AcRxObject* p) {
    return const_cast<AcEdCommandStack*>(dynamic_cast<const AcEdCommandStack*>(p));
}

AcEdCommandStack::AcEdCommandStack() = default;
AcEdCommandStack::~AcEdCommandStack() = default;

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const ACHAR* name) {
    for (auto& g : m_groups)
        if (sameName(g->name, name)) return g.get();
    return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                               const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr FunctionAddr, AcEdUIContext* UIContext, int fcode,
                                               void* hResourceHandle, AcEdCommand** cmdPtrRet) {
    // Cleared before the checks, so a caller sees null after a failure.
    if (cmdPtrRet) *cmdPtrRet = nullptr;
    if (empty(cmdGroupName) || empty(cmdGlobalName) || FunctionAddr == nullptr) return Acad::eInvalidInput;
    // Must precede the duplicate check, which compares local names too.
    if (empty(cmdLocalName)) cmdLocalName = cmdGlobalName;
    Group* group = findGroup(cmdGroupName);
    if (group != nullptr) {
        // Names need to be unique only within a group, global against global and local against
        // local. The same name in another group is allowed, and the group nearer the front hides
        // it.
        for (const auto& c : group->commands)
            if (sameName(c->globalName(), cmdGlobalName) || sameName(c->localName(), cmdLocalName))
                return Acad::eDuplicateKey;
    } else {
        auto g = std::make_unique<Group>();
        g->name = cmdGroupName;
        group = g.get();
        m_groups.insert(m_groups.begin(), std::move(g));
    }
    group->commands.push_back(std::make_unique<AcEdCommand>(cmdGroupName, cmdGlobalName, cmdLocalName, commandFlags,
                                                            FunctionAddr, UIContext, fcode, hResourceHandle));
    if (cmdPtrRet) *cmdPtrRet = group->commands.back().get();
    return Acad::eOk;
}

AcEdCommandIterator* AcEdCommandStack::iterator() { return new StackIterator(*this); }

// With allGroups false only the front group is searched, even when it has no match. An undefined
// command that is skipped does not end the search, so one of the same name further on can be
// found.
AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroups, bool skipUndefed) {
    if (empty(cmdName)) return nullptr;
    for (auto& g : m_groups) {
        for (auto& c : g->commands) {
            if (skipUndefed && c->isUndefined()) continue;
            if (sameName(globalFlag ? c->globalName() : c->localName(), cmdName)) return c.get();
        }
        if (!allGroups) break;
    }
    return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* cmdName) { return lookupCmd(cmdName, true); }

AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* cmdName) { return lookupCmd(cmdName, false); }

Acad::ErrorStatus AcEdCommandStack::popGroupToTop(const ACHAR* cmdGroupName) {
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
        if (sameName((*it)->name, cmdGroupName)) {
            // The group is moved out first, as erase() destroys the list's entry. The others keep
            // their order: A, B, C becomes C, A, B when C is popped.
            auto g = std::move(*it);
            m_groups.erase(it);
            m_groups.insert(m_groups.begin(), std::move(g));
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName) {
    Group* group = findGroup(cmdGroupName);
    if (group == nullptr) return Acad::eKeyNotFound;
    for (auto it = group->commands.begin(); it != group->commands.end(); ++it)
        if (sameName((*it)->globalName(), cmdGlobalName)) {
            group->commands.erase(it);
            // A group goes with its last command. Both group and it are invalid afterwards, hence
            // the immediate return.
            if (group->commands.empty()) removeGroup(cmdGroupName);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
        if (sameName((*it)->name, groupName)) {
            m_groups.erase(it);
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

AcEdCommandStack* acedRegCmds() {
    AcRxDictionary* reg = acrxSysRegistry();
    // cast() gives null for a missing entry as well as for an object of another type; in both
    // cases a new stack is stored under the key.
    if (auto* stack = AcEdCommandStack::cast(reg->at(ACRX_COMMAND_DOCK))) return stack;
    auto* stack = new AcEdCommandStack();
    reg->atPut(ACRX_COMMAND_DOCK, stack);
    return stack;
}

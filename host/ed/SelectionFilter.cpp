/*
 * Reads a resbuf list into a tree of groups and tests, then evaluates that tree against one entity
 * at a time. The constructor does all the reading through parseGroup, which calls itself for
 * nested groups, and keeps the outcome in m_valid. A malformed list gives a filter that accepts no
 * entity. Strings are copied into the tree, so it does not depend on the list afterwards.
 */
#include "ed/SelectionFilter.h"
#include <cmath>
#include <cwctype>
#include "base/AcutString.h"
#include "db/AcDbEntity.h"
#include "ed/AcedSelection.h"
#include "rx/AcRxClass.h"

namespace zk::ed {

// One node type serves groups and tests alike, and kind decides which fields count. parseGroup
// makes sure that kXor has two children and kNot has one, because evaluate indexes them without
// looking.
struct SelectionFilter::Node {
    enum class Kind { kAnd, kOr, kXor, kNot, kTest, kXdata };
    Kind kind = Kind::kAnd;
    std::vector<std::unique_ptr<Node>> children;
    int code = 0;               // kTest: the group code
    std::wstring op = L"=";     // kTest: relational operator for numbers
    std::wstring text;          // kTest: a name pattern
    double number = 0.0;        // kTest: a number
    // Chooses between text and number; parseGroup sets it from the kind of the group code.
    bool isText = false;
    std::vector<std::wstring> apps;  // kXdata: application name patterns
};

namespace {

using Node = SelectionFilter::Node;

std::wstring upper(std::wstring s) {
    for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

bool compare(double value, const std::wstring& op, double wanted) {
    // The bit operators need whole numbers, so both sides are rounded for them; the other
    // operators compare the doubles as they are.
    const long long iv = std::llround(value), iw = std::llround(wanted);
    if (op == L"*") return true;
    if (op == L"=") return value == wanted;
    if (op == L"!=" || op == L"/=" || op == L"<>") return value != wanted;
    if (op == L"<") return value < wanted;
    if (op == L"<=") return value <= wanted;
    if (op == L">") return value > wanted;
    if (op == L">=") return value >= wanted;
    if (op == L"&") return (iv & iw) != 0;
    // "&" wants one common bit, "&=" wants all the bits of wanted: value 5 with wanted 6 shares
    // only bit 4, so "&" holds and "&=" does not.
    if (op == L"&=") return (iv & iw) == iw;
    // parseGroup stores operators without checking them, so an unknown one ends here and matches
    // nothing.
    return false;
}

// The entity's value of a group code: a name or a number; false when it has none.
bool entityValue(const AcDbEntity* e, int code, std::wstring& text, double& number) {
    switch (code) {
    case 0: text = entityTypeName(e); return true;
    case 8: text = e->layerName(); return true;
    case 6: {
        ACHAR* lt = e->linetype();
        text = lt ? lt : L"";
        // The string from linetype() is released here, after its copy into text.
        acutDelString(lt);
        return true;
    }
    case 62: number = e->colorIndex(); return true;
    case 370: number = static_cast<int>(e->lineWeight()); return true;
    case 60: number = e->visibility() == AcDb::kInvisible ? 1 : 0; return true;
    // A test on any other code fails before its operator is looked at, even "*"; inside a NOT
    // group it therefore holds.
    default: return false;
    }
}

bool hasXdata(const AcDbEntity* e, const std::wstring& pattern) {
    resbuf* xd = e->xData(nullptr);
    bool found = false;
    // The loop ends through found instead of returning, so that the list is released on both
    // paths.
    for (const resbuf* rb = xd; rb != nullptr && !found; rb = rb->rbnext)
        if (rb->restype == 1001 && rb->resval.rstring && wcMatchNoCase(rb->resval.rstring, pattern.c_str()))
            found = true;
    acutRelRb(xd);
    return found;
}

bool evaluate(const Node& n, const AcDbEntity* e) {
    switch (n.kind) {
    case Node::Kind::kAnd:
        for (const auto& c : n.children)
            if (!evaluate(*c, e)) return false;
        return true;
    case Node::Kind::kOr:
        for (const auto& c : n.children)
            if (evaluate(*c, e)) return true;
        return false;
    case Node::Kind::kXor: return evaluate(*n.children[0], e) != evaluate(*n.children[1], e);
    case Node::Kind::kNot: return !evaluate(*n.children[0], e);
    case Node::Kind::kXdata:
        // Each pattern must match some application on the entity, though not the same one.
        for (const auto& app : n.apps)
            if (!hasXdata(e, app)) return false;
        return true;
    case Node::Kind::kTest: {
        std::wstring text;
        double number = 0.0;
        if (!entityValue(e, n.code, text, number)) return false;
        // Names are matched by pattern alone; an operator given before them has no effect.
        if (n.isText) return wcMatchNoCase(text.c_str(), n.text.c_str());
        return compare(number, n.op, n.number);
    }
    }
    return false;
}

// Reads items into parent until the closing operator of its group (or the end at top level).
bool parseGroup(const resbuf*& rb, Node& parent, const std::wstring& closing) {
    // A relational operator comes as an item of its own and waits here for the test after it.
    std::wstring pendingOp;
    while (rb != nullptr) {
        const resbuf* item = rb;
        // rb is shared with the nested calls by reference. Moving it on first lets a nested group
        // start after its opening item and leaves the parent after the closing one.
        rb = rb->rbnext;
        if (item->restype == -4) {
            const std::wstring op = upper(item->resval.rstring ? item->resval.rstring : L"");
            // A group closed without content makes the whole filter invalid.
            if (op == closing) return !parent.children.empty();
            auto group = std::make_unique<Node>();
            std::wstring close;
            if (op == L"<AND") group->kind = Node::Kind::kAnd, close = L"AND>";
            else if (op == L"<OR") group->kind = Node::Kind::kOr, close = L"OR>";
            else if (op == L"<XOR") group->kind = Node::Kind::kXor, close = L"XOR>";
            else if (op == L"<NOT") group->kind = Node::Kind::kNot, close = L"NOT>";
            else {
                pendingOp = op;
                continue;
            }
            if (!parseGroup(rb, *group, close)) return false;
            if (group->kind == Node::Kind::kXor && group->children.size() != 2) return false;
            if (group->kind == Node::Kind::kNot && group->children.size() != 1) return false;
            parent.children.push_back(std::move(group));
            continue;
        }
        auto node = std::make_unique<Node>();
        if (item->restype == -3) {
            node->kind = Node::Kind::kXdata;
            // Takes the run of application names after the -3 item; the first item of another type
            // is left for the outer loop.
            while (rb != nullptr && rb->restype == 1001) {
                node->apps.push_back(rb->resval.rstring ? rb->resval.rstring : L"");
                rb = rb->rbnext;
            }
            if (node->apps.empty()) return false;
        } else {
            node->kind = Node::Kind::kTest;
            // Group 0 travels as RTDXF0 where 0 would end the list.
            node->code = item->restype == RTDXF0 ? 0 : item->restype;
            // The kind of the group code tells which member of resval holds the value, so a code
            // of any other kind must be refused.
            switch (item->restype == RTDXF0 ? RbKind::kString : acdbRbKind(item->restype)) {
            case RbKind::kString:
                node->isText = true;
                node->text = item->resval.rstring ? item->resval.rstring : L"";
                break;
            case RbKind::kShort: node->number = item->resval.rint; break;
            case RbKind::kLong: node->number = item->resval.rlong; break;
            case RbKind::kReal: node->number = item->resval.rreal; break;
            default: return false;
            }
            if (!pendingOp.empty()) node->op = pendingOp;
        }
        // An operator counts for one item only: after "<=" and a colour test, the next test is
        // back to "=".
        pendingOp.clear();
        parent.children.push_back(std::move(node));
    }
    // Running out of items is fine only at the top level, where closing is empty; an unclosed
    // group fails. A null list thus gives a valid root without children, which accepts every
    // entity.
    return closing.empty();
}

}  // namespace

SelectionFilter::SelectionFilter(const resbuf* list) : m_root(std::make_unique<Node>()) {
    m_valid = parseGroup(list, *m_root, L"");
}

// Defined here because destroying the unique_ptr needs the complete Node.
SelectionFilter::~SelectionFilter() = default;

bool SelectionFilter::accepts(const AcDbEntity* entity) const {
    return m_valid && entity != nullptr && evaluate(*m_root, entity);
}

std::wstring entityTypeName(const AcDbEntity* entity) {
    // Climbs from the entity's class through its parents until one has a DXF name, so a class
    // without its own goes by its ancestor's. A null entity gives an empty name.
    for (const AcRxClass* c = entity ? entity->isA() : nullptr; c != nullptr; c = c->myParent())
        if (c->dxfName() != nullptr && *c->dxfName() != L'\0') return c->dxfName();
    return {};
}

}  // namespace zk::ed

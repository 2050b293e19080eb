/*
 * Reads and writes system variables through one table that maps an upper-case name to a pair of
 * functions. acedGetVar and acedSetVar look up the entry and run its getter or setter, and a
 * refused value or a name that is not in the table comes back as RTERROR. The values themselves
 * stay in the drawing database, its header variables or the editor, so nothing is cached here. The
 * table is built at the first lookup and does not change afterwards.
 */
#include "ed/AcedSysVars.h"
#include <algorithm>
#include <cwctype>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include "base/AcutString.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/LineWeights.h"
#include "db/SymbolLookup.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/Editor.h"
#include "ed/InputParse.h"

using zk::ed::Editor;

namespace {

// Asked anew at each call instead of being captured in the table, because the table outlives a
// change of drawing. It can be null, so the entries that need a drawing test it first.
AcDbDatabase* db() { return Editor::instance().database(); }

// ---- values into and out of result buffers ----
int putShort(resbuf* r, long long v) {
    r->restype = RTSHORT;
    // The value is cut to 16 bits here, so the ranges accepted by the setters matter for what a
    // later read gives back.
    r->resval.rint = static_cast<short>(v);
    return RTNORM;
}
int putReal(resbuf* r, double v) {
    r->restype = RTREAL;
    r->resval.rreal = v;
    return RTNORM;
}
int putString(resbuf* r, const std::wstring& s) {
    r->restype = RTSTR;
    // The buffer gets its own copy, as s is often a temporary that is gone when the getter
    // returns. Whoever receives the buffer has to release the string.
    r->resval.rstring = acutNewString(s.c_str());
    return RTNORM;
}
// All three coordinates are written whatever the type, so a caller that asks for RTPOINT still
// gets a defined Z.
int putPoint(resbuf* r, const AcGePoint3d& p, int type = RT3DPOINT) {
    r->restype = static_cast<short>(type);
    r->resval.rpoint[X] = p.x;
    r->resval.rpoint[Y] = p.y;
    r->resval.rpoint[Z] = p.z;
    return RTNORM;
}
// Widens to long long so that the setters can test the range before they narrow the value. On
// false, v keeps what it held.
bool intOf(const resbuf* r, long long& v) {
    if (r->restype == RTSHORT) v = r->resval.rint;
    else if (r->restype == RTLONG) v = r->resval.rlong;
    else return false;
    return true;
}
// Integers are accepted as well, so a real variable can be set from an RTSHORT 3 and receives 3.0.
bool realOf(const resbuf* r, double& v) {
    long long i = 0;
    if (r->restype == RTREAL || r->restype == RTANG) v = r->resval.rreal;
    else if (intOf(r, i)) v = static_cast<double>(i);
    else return false;
    return true;
}
bool stringOf(const resbuf* r, std::wstring& s) {
    // A null string has to be refused here, since a std::wstring must not be assigned from a null
    // pointer.
    if (r->restype != RTSTR || r->resval.rstring == nullptr) return false;
    s = r->resval.rstring;
    return true;
}

// One table entry. The functions return RTNORM or RTERROR, which acedGetVar and acedSetVar pass on
// unchanged.
struct Var {
    std::function<int(resbuf*)> get;
    std::function<int(const resbuf*)> set;  // empty: read-only
};

// An integer kept in the drawing header, with its default when the drawing has none.
Var headerInt(const char* name, long long fallback, long long lo, long long hi) {
    // The lambdas copy the pointer name and not its characters, so it must point to storage that
    // lasts as long as the table, such as a string literal.
    return Var{[=](resbuf* r) {
                   if (!db()) return RTERROR;
                   long long v = fallback;
                   db()->headerVars().getInt(name, v);
                   return putShort(r, v);
               },
               [=](const resbuf* r) {
                   long long v = 0;
                   // Both limits are inclusive. The type and range are tested before the header is
                   // touched, so a refused value leaves the old one in place.
                   if (!db() || !intOf(r, v) || v < lo || v > hi) return RTERROR;
                   db()->headerVars().setInt(name, 70, v);
                   return RTNORM;
               }};
}

// n runs from 1 to 5 and is not checked here; the loop in variables() keeps to that range. It is
// used as index n - 1 into the arrays below.
Var userInt(int n) {
    return Var{[=](resbuf* r) {
                   if (!db()) return RTERROR;
                   const int v[] = {db()->useri1(), db()->useri2(), db()->useri3(), db()->useri4(), db()->useri5()};
                   return putShort(r, v[n - 1]);
               },
               [=](const resbuf* r) {
                   long long v = 0;
                   // The limits are those of a 16-bit integer, so that putShort returns what was
                   // stored. Without them 40000 would be accepted and read back as -25536.
                   if (!db() || !intOf(r, v) || v < -32768 || v > 32767) return RTERROR;
                   // Member function pointers in the same order as the values in the getter. The
                   // two lists must stay in step, or a variable would write one slot and read
                   // another.
                   Acad::ErrorStatus (AcDbDatabase::*set[])(int) = {&AcDbDatabase::setUseri1, &AcDbDatabase::setUseri2,
                                                                   &AcDbDatabase::setUseri3, &AcDbDatabase::setUseri4,
                                                                   &AcDbDatabase::setUseri5};
                   return (db()->*set[n - 1])(static_cast<int>(v)) == Acad::eOk ? RTNORM : RTERROR;
               }};
}

// Works like userInt, with n from 1 to 5, but sets no range and takes integers too, through
// realOf.
Var userReal(int n) {
    return Var{[=](resbuf* r) {
                   if (!db()) return RTERROR;
                   const double v[] = {db()->userr1(), db()->userr2(), db()->userr3(), db()->userr4(), db()->userr5()};
                   return putReal(r, v[n - 1]);
               },
               [=](const resbuf* r) {
                   double v = 0.0;
                   if (!db() || !realOf(r, v)) return RTERROR;
                   Acad::ErrorStatus (AcDbDatabase::*set[])(double) = {
                       &AcDbDatabase::setUserr1, &AcDbDatabase::setUserr2, &AcDbDatabase::setUserr3,
                       &AcDbDatabase::setUserr4, &AcDbDatabase::setUserr5};
                   return (db()->*set[n - 1])(v) == Acad::eOk ? RTNORM : RTERROR;
               }};
}

// A current symbol table record of the drawing, by name.
Var currentRecord(AcDbDatabase::TableSlot slot, AcDbObjectId (AcDbDatabase::*get)() const,
                  Acad::ErrorStatus (AcDbDatabase::*set)(AcDbObjectId)) {
    // The slot, getter and setter must belong to the same kind of record, because the id found by
    // name in slot is handed straight to set.
    return Var{[=](resbuf* r) { return db() ? putString(r, zk::db::recordName((db()->*get)())) : RTERROR; },
               [=](const resbuf* r) {
                   std::wstring name;
                   if (!db() || !stringOf(r, name)) return RTERROR;
                   const AcDbObjectId id = zk::db::recordByName(db(), slot, name, false);
                   // A name that is not found ends here, so the current record stays as it was and
                   // set is not called with a null id.
                   if (id.isNull()) return RTERROR;
                   return (db()->*set)(id) == Acad::eOk ? RTNORM : RTERROR;
               }};
}

std::wstring upper(std::wstring s) {
    // Works one character at a time with towupper, so the length never changes and the result
    // depends on the C locale for letters beyond ASCII.
    for (auto& c : s) c = static_cast<wchar_t>(std::towupper(c));
    return s;
}

std::wstring drawingPath() {
    // Stays null without a drawing, and the pointer rather than the returned status decides the
    // result. Callers see an empty string when there is no name.
    const ACHAR* name = nullptr;
    if (db()) db()->getFilename(name);
    return name ? std::wstring(name) : std::wstring();
}

// Where the file name of a path starts (after the last separator of either kind).
size_t fileNameStart(const std::wstring& path) {
    // For "/a/b.dwg" the last separator is at index 2 and the result is 3. Without a separator the
    // whole path is the file name, and a path ending in one gives its length, hence an empty name.
    const size_t sep = path.find_last_of(L"/\\");
    return sep == std::wstring::npos ? 0 : sep + 1;
}

std::wstring currentFolder() {
    char buf[4096];
    // getcwd fails if the path does not fit the buffer or the folder no longer exists; the caller
    // then gets an empty string.
    return getcwd(buf, sizeof buf) ? zk::utf8ToWide(buf) : std::wstring();
}

const std::map<std::wstring, Var>& variables() {
    // A function-local static, so the table is built once, at first use. The keys must be written
    // in upper case, because find() converts the name it is given before the lookup.
    static const std::map<std::wstring, Var> vars = [] {
        std::map<std::wstring, Var> v;
        for (int n = 1; n <= 5; ++n) {
            v[L"USERI" + std::to_wstring(n)] = userInt(n);
            v[L"USERR" + std::to_wstring(n)] = userReal(n);
        }
        v[L"CLAYER"] = currentRecord(AcDbDatabase::kLayer, &AcDbDatabase::clayer, &AcDbDatabase::setClayer);
        v[L"TEXTSTYLE"] = currentRecord(AcDbDatabase::kStyle, &AcDbDatabase::textstyle, &AcDbDatabase::setTextstyle);
        v[L"TEXTSIZE"] = Var{[](resbuf* r) { return db() ? putReal(r, db()->textsize()) : RTERROR; },
                             [](const resbuf* r) {
                                 double s = 0.0;
                                 // Written as !(s > 0.0) so that a NaN is refused too; a test for
                                 // s <= 0.0 would let it through.
                                 if (!db() || !realOf(r, s) || !(s > 0.0)) return RTERROR;
                                 return db()->setTextsize(s) == Acad::eOk ? RTNORM : RTERROR;
                             }};
        v[L"CECOLOR"] = Var{[](resbuf* r) {
                                if (!db()) return RTERROR;
                                const int c = db()->cecolorIndex();
                                // The indexes 256 and 0 are shown as words and the rest as digits,
                                // so 7 becomes "7". The setter accepts the same forms.
                                return putString(r, c == 256 ? L"BYLAYER" : c == 0 ? L"BYBLOCK" : std::to_wstring(c));
                            },
                            [](const resbuf* r) {
                                std::wstring s;
                                if (!db() || !stringOf(r, s)) return RTERROR;
                                s = upper(s);
                                long long c = 0;
                                // The text is already in upper case, so "ByLayer" matches. As
                                // digits only 1 to 255 are taken: "0" and "256" are refused and
                                // can be reached by their words alone.
                                if (s == L"BYLAYER") c = 256;
                                else if (s == L"BYBLOCK") c = 0;
                                else if (auto n = zk::ed::parseInteger(s); n && *n >= 1 && *n <= 255) c = *n;
                                else return RTERROR;
                                return db()->setCecolorIndex(static_cast<Adesk::UInt16>(c)) == Acad::eOk ? RTNORM
                                                                                                       : RTERROR;
                            }};
        v[L"CELWEIGHT"] = Var{[](resbuf* r) { return db() ? putShort(r, db()->celweight()) : RTERROR; },
                              [](const resbuf* r) {
                                  long long w = 0;
                                  // The value is checked before the cast, so that no number
                                  // outside the known weights becomes a LineWeight.
                                  if (!db() || !intOf(r, w) || !zk::db::isLineWeight(w)) return RTERROR;
                                  return db()->setCelweight(static_cast<AcDb::LineWeight>(w)) == Acad::eOk ? RTNORM
                                                                                                         : RTERROR;
                              }};
        // Kept in the editor state, so unlike the database variables it can be read and set
        // without a drawing.
        v[L"LASTPOINT"] = Var{[](resbuf* r) { return putPoint(r, Editor::instance().state().lastPoint); },
                              [](const resbuf* r) {
                                  if (r->restype != RTPOINT && r->restype != RT3DPOINT) return RTERROR;
                                  Editor::instance().state().lastPoint = asPnt3d(r->resval.rpoint);
                                  return RTNORM;
                              }};
        v[L"PICKBOX"] = Var{[](resbuf* r) { return putShort(r, Editor::instance().pickBox()); },
                            [](const resbuf* r) {
                                long long b = 0;
                                // A size of 0 is accepted and stored as such; pickAperture() still
                                // works with at least one pixel.
                                if (!intOf(r, b) || b < 0 || b > 50) return RTERROR;
                                Editor::instance().setPickBox(static_cast<int>(b));
                                return RTNORM;
                            }};
        v[L"CMDECHO"] = Var{[](resbuf* r) { return putShort(r, Editor::instance().cmdEcho()); },
                            [](const resbuf* r) {
                                long long e = 0;
                                // Just 0 and 1 are taken; another number is refused and not
                                // treated as "on".
                                if (!intOf(r, e) || e < 0 || e > 1) return RTERROR;
                                Editor::instance().setCmdEcho(static_cast<int>(e));
                                return RTNORM;
                            }};
        v[L"ERRNO"] = Var{[](resbuf* r) { return putShort(r, Editor::instance().errNo()); },
                          [](const resbuf* r) {
                              long long e = 0;
                              if (!intOf(r, e)) return RTERROR;
                              Editor::instance().setErrNo(static_cast<int>(e));
                              return RTNORM;
                          }};
        // After the name come the default, the lowest and the highest value. SPLINETYPE below
        // reads as 6 when the drawing has no entry and accepts 5 or 6. The limit 32767 is the
        // largest value that putShort can return unchanged.
        v[L"OSMODE"] = headerInt("$OSMODE", 0, 0, 32767);
        v[L"ORTHOMODE"] = headerInt("$ORTHOMODE", 0, 0, 1);
        v[L"SPLINESEGS"] = headerInt("$SPLINESEGS", 8, -32768, 32767);
        v[L"SPLINETYPE"] = headerInt("$SPLINETYPE", 6, 5, 6);
        v[L"MIRRTEXT"] = headerInt("$MIRRTEXT", 0, 0, 1);
        v[L"PROXYGRAPHICS"] = headerInt("$PROXYGRAPHICS", 1, 0, 1);
        v[L"DWGNAME"] = Var{[](resbuf* r) {
                                if (!db()) return RTERROR;
                                const std::wstring p = drawingPath();
                                // A drawing without a path gets a fixed name. Otherwise the folder
                                // is cut off, so "/work/a.dwg" gives "a.dwg".
                                return putString(r, p.empty() ? L"Drawing1.dwg" : p.substr(fileNameStart(p)));
                            },
                            {}};
        v[L"DWGPREFIX"] = Var{[](resbuf* r) {
                                  if (!db()) return RTERROR;
                                  const std::wstring p = drawingPath();
                                  std::wstring dir = p.substr(0, fileNameStart(p));
                                  // A relative or missing folder is completed from the working
                                  // directory: "plans/a.dwg" opened in "/work" gives
                                  // "/work/plans/", and a drawing without a path gives "/work/".
                                  if (dir.empty() || dir[0] != L'/') {
                                      std::wstring cwd = currentFolder();
                                      // The separator is added only where it is lacking, as the
                                      // root folder "/" already ends in one.
                                      if (!cwd.empty() && cwd.back() != L'/') cwd += L'/';
                                      dir = cwd + dir;
                                  }
                                  return putString(r, dir);
                              },
                              {}};
        v[L"VIEWCTR"] = Var{[](resbuf* r) {
                                const zk::ed::ViewState& view = zk::ed::currentView();
                                // The view centre is a point of the display plane, so it goes back
                                // to world coordinates with Z 0 and then into the current UCS.
                                const AcGePoint3d w =
                                    zk::ed::worldToDisplay().inverse() * AcGePoint3d(view.center.x, view.center.y, 0.0);
                                return putPoint(r, zk::ed::wcsToUcs(w));
                            },
                            {}};
        v[L"VIEWSIZE"] = Var{[](resbuf* r) { return putReal(r, zk::ed::currentView().height); }, {}};
        v[L"SCREENSIZE"] = Var{[](resbuf* r) {
                                   const zk::ed::ViewState& view = zk::ed::currentView();
                                   return putPoint(r, AcGePoint3d(view.screenWidth, view.screenHeight, 0.0), RTPOINT);
                               },
                               {}};
        // Builds the read-only entries for the current UCS: 0 is the origin, 1 the X direction and
        // anything else the Y direction. The number is captured by value, because the entry
        // outlives this call.
        auto ucsPart = [](int which) {
            return Var{[which](resbuf* r) {
                           AcGePoint3d o;
                           AcGeVector3d x, y, z;
                           // The UCS matrix leads from the UCS to the world, so the origin and
                           // axes taken from it are in world coordinates.
                           Editor::instance().state().ucs.getCoordSystem(o, x, y, z);
                           const AcGeVector3d d = which == 1 ? x : y;
                           return putPoint(r, which == 0 ? o : AcGePoint3d(d.x, d.y, d.z));
                       },
                       {}};
        };
        v[L"UCSORG"] = ucsPart(0);
        v[L"UCSXDIR"] = ucsPart(1);
        v[L"UCSYDIR"] = ucsPart(2);
        v[L"ACADVER"] = Var{[](resbuf* r) { return putString(r, L"18.0s (LMS Tech)"); }, {}};
        return v;
    }();
    return vars;
}

const Var* find(const ACHAR* sym) {
    // Must come before upper(), which would build a std::wstring from the null pointer.
    if (sym == nullptr) return nullptr;
    auto it = variables().find(upper(sym));
    // The pointer into the map stays valid, since the table is static and is not altered once it
    // is built.
    return it == variables().end() ? nullptr : &it->second;
}

}  // namespace

int acedGetVar(const ACHAR* sym, resbuf* result) {
    // A null sym needs no test of its own here, as find() answers it with null.
    const Var* v = find(sym);
    if (v == nullptr || result == nullptr) return RTERROR;
    return v->get(result);
}

int acedSetVar(const ACHAR* sym, const resbuf* val) {
    const Var* v = find(sym);
    // An entry with an empty set is read-only. The test also prevents the call of an empty
    // std::function, which would throw.
    if (v == nullptr || val == nullptr || !v->set) return RTERROR;
    return v->set(val);
}

/*
 * Collects font names from three sources into one map and lists them in the user's order. The
 * sources run one after the other through addFont, which ignores known names, so their order
 * decides a font's type.
 */
#include "module/ui/FontCatalog.h"

#include <algorithm>

#include "ArxBase/ArkFind.h"
#include "ArxBase/ArxRegedit.h"
#include "gi/fonts/FontFamilies.h"
#include "module/frame/ModuleResources.h"

namespace {

bool addScreenFonts(FontMap& fonts) {
    std::vector<zk::gi::FontFamily> families;
    if (!zk::gi::screenFontFamilies(families)) return false;
    for (const zk::gi::FontFamily& family : families)
        addFont(fonts, family.name.c_str(), family.trueType ? kTrueTypeFont : kPlainFont);
    return true;
}

void addShapeFonts(FontMap& fonts) {
    CString folder;
    // "Fonts" is appended directly, so the path is expected to end with a backslash.
    ArxRegedit::Arx_GetCAD2007Path(folder);
    CStringArray names;
    ArkFind::Arx_FindFile(folder + L"Fonts", L"*.shx", names);
    for (int i = 0; i < names.GetSize(); ++i) addFont(fonts, names[i], kPlainFont);
}

void addPrinterFonts(FontMap& fonts) {
    const ModuleResources resources;
    std::vector<std::wstring> families;
    // Without printer fonts the list simply keeps what the earlier sources gave.
    if (!zk::gi::defaultPrinterFontFamilies(families)) return;
    for (const std::wstring& family : families) addFont(fonts, family.c_str(), kPrinterFont);
}

}  // namespace

void addFont(FontMap& fonts, const CString& name, int type) {
    // A TrueType font that the printer also reports therefore stays TrueType.
    if (fonts.count(name) != 0) return;
    auto record = std::make_unique<CFontObj>();
    record->m_nFontType = type;
    fonts.emplace(name, std::move(record));
}

void gatherFonts(FontMap& fonts) {
    if (!addScreenFonts(fonts)) return;
    addShapeFonts(fonts);
    addPrinterFonts(fonts);
}

std::vector<CString> collatedFontNames(const FontMap& fonts) {
    std::vector<CString> names;
    names.reserve(fonts.size());
    for (const auto& [name, record] : fonts) names.push_back(name);
    // The map orders by character code, which puts "Zeta" before "arial"; collation puts "arial"
    // first.
    std::stable_sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.Collate(b) < 0; });
    return names;
}

// The fonts of the font list: every font a user can give the annotation or table text style,
// gathered from the screen, the host's "Fonts" folder and the default printer.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "win/CString.h"
#include "win/mfc/CObject.h"

// Values of CFontObj::m_nFontType.
enum FontType {
    kPlainFont = 0,     // a shape font file or a screen font that is not TrueType: no icon
    kTrueTypeFont = 1,  // the double-T icon
    kPrinterFont = 2    // the printer icon
};

// One record per distinct font name.
class CFontObj : public CObject {
public:
    int m_bRecent = 0;  // 1 while the font has an entry in the recent section
    int m_nFontType = kPlainFont;
};

// Font name (case-sensitive) to its record; the map owns the records.
using FontMap = std::map<CString, std::unique_ptr<CFontObj>>;

// Adds a record unless the name has one: a font found twice keeps its first type.
void addFont(FontMap& fonts, const CString& name, int type);
// The screen's outline fonts (TrueType or not), then the ".shx" files of the host's "Fonts"
// folder, then the default printer's device fonts (with the module's resources current).
// When the screen fonts cannot be enumerated, nothing is gathered.
void gatherFonts(FontMap& fonts);
// The names in the order of the user's collation; names that collate alike keep the map's order.
std::vector<CString> collatedFontNames(const FontMap& fonts);

// The font families a user can give a text style, as the platform enumerates them on the
// screen and on the default printer.
#pragma once
#include <string>
#include <vector>

namespace zk::gi {

struct FontFamily {
    std::wstring name;
    bool trueType = false;  // TrueType outlines (else PostScript, Type 1 and other outlines)
};

// The outline font families of fontconfig's configuration (FONTCONFIG_FILE when set), each
// once, in fontconfig's order; bitmap-only families are left out. A family goes by its name in
// the user's language (LC_ALL, LC_MESSAGES, LANG) when it has one, else by its first name.
// False, and none, when fontconfig has no configuration.
bool screenFontFamilies(std::vector<FontFamily>& families);

// The device fonts of the default printer (CUPS): the families of the fonts its PPD lists,
// each once. False, and none, when there is no default printer.
bool defaultPrinterFontFamilies(std::vector<std::wstring>& families);
// The families of the fonts a PPD file lists ("Helvetica-Bold" is of "Helvetica").
std::vector<std::wstring> ppdFontFamilies(const std::string& ppdPath);

}  // namespace zk::gi

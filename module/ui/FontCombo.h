// The font list: an owner-drawn drop-down list of every font a text style can take (screen
// fonts, the host's shape fonts, printer fonts), each with the icon of its kind, a recent
// section of at most six fonts at the top, and a preview of the selected font while the list
// is open. Dialogs attach it to their item, call FillFontList, select the entry of a style's
// font and read the choice with GetSelectedFont.
#pragma once
#include "module/ui/FontCatalog.h"
#include "module/ui/TipWnd.h"
#include "win/mfc/CComboBox.h"
#include "win/mfc/CImageList.h"

class CFontCombo : public CComboBox {
public:
    CFontCombo() = default;

    // Gathers the fonts once and lists them in collation order (item data 0), then starts the
    // preview's timer (id 1, every 500 ms).
    void FillFontList();
    // FillFontList while the status bar shows "请稍候...", then selects the first entry that
    // begins with the font of the text style (upper-cased, searched after entry 0 with wrap-round),
    // or with newStyleFont when there is no such style yet (the font it will be made with); a
    // font no entry begins with is listed first (in collation order); nothing when there is no font.
    void FillForTextStyle(const CString& styleName, const CString& newStyleFont = CString());
    // A record unless the name has one already.
    void AddFont(const CString& name, int type);
    // The selected entry's text; name stays as it is when nothing is selected.
    void GetSelectedFont(CString& name) const;
    // The font the user chose: as GetSelectedFont, but name also stays as it is while the entry
    // selected for the style is still selected, so the style keeps its font as it is written.
    void GetChosenFont(CString& name) const;
    // The chosen font at the top of the recent section (item data 1), which keeps at most six.
    void PromoteRecentFont(const CString& name);

    // The entry: the icon of its kind, its name, and a double rule under the last entry of the
    // recent section.
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    // Entries keep the default height and own nothing.
    void MeasureItem(LPMEASUREITEMSTRUCT) override {}
    void DeleteItem(LPDELETEITEMSTRUCT) override {}

    // The record of a listed font, or null.
    const CFontObj* fontRecord(const CString& name) const;
    const CTipWnd& tip() const { return m_tip; }

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    void OnTimer(UINT_PTR id);
    void OnSetFocusReflect();
    void OnKillFocusReflect();
    void OnCloseUpReflect();

    DECLARE_MESSAGE_MAP()

private:
    // Lists a font of the full list in its place by collation; its index.
    int listFont(const CString& name);

    CTipWnd m_tip;
    CString m_strSavedText;  // the text when the control last gained the focus
    CString m_styleFont;     // the entry FillForTextStyle selected
    CImageList m_imageList;  // bitmap 215: image 0 a printer, image 1 the TrueType mark
    FontMap m_fontMap;
};

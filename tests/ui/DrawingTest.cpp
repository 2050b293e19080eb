/*
 * Checks image lists, device contexts and fonts without a screen. A small bitmap is registered
 * under an id when the program starts, and the tests cut images from it and draw them. The device
 * context records each drawing operation as a line of text, so the test compares the operations
 * themselves and not pixels.
 */
#include <gtest/gtest.h>

#include "WinPrint.h"
#include "win/mfc/BitmapResource.h"
#include "win/mfc/CDC.h"
#include "win/mfc/CFont.h"
#include "win/mfc/CImageList.h"
#include "win/mfc/CStatic.h"

namespace {

// Two 3 x 2 images: magenta is the mask colour.
const zk::win::PaletteEntry kPalette[] = {{'.', RGB(255, 0, 255)}, {'r', RGB(255, 0, 0)}, {'b', RGB(0, 0, 255)}};
// Each string is one row of pixels: the first three columns form image 0 and the last three image
// 1.
const char* const kRows[] = {"r.rb.b", ".r..b."};
const zk::win::BitmapResource kBitmap{960, kRows, kPalette};
// A static object, so the bitmap can be found by its id before the first test runs.
const zk::win::BitmapRegistration kRegistered(kBitmap);

TEST(ImageList, ImagesCutFromABitmapResource) {
    CImageList images;
    ASSERT_TRUE(images.Create(960, 3, 1, RGB(255, 0, 255)));
    EXPECT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(images.imageSize(), CSize(3, 2));
    EXPECT_EQ(images.pixel(0, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(images.pixel(1, 0, 0), RGB(0, 0, 255));
    // The arguments are image, x and y: the middle of "b.b" is the mask colour, so it reads as no
    // colour.
    EXPECT_EQ(images.pixel(1, 1, 0), CLR_NONE);  // masked
    EXPECT_EQ(images.pixel(2, 0, 0), CLR_NONE);  // no such image
    CImageList none;
    EXPECT_FALSE(none.Create(961, 3, 1, 0));
    // The bitmap is 6 pixels wide, so not even one image of 7 can be cut from it.
    EXPECT_FALSE(none.Create(960, 7, 1, 0));
}

TEST(DeviceContext, SavedStateComesBackAndOperationsAreRecorded) {
    CStatic label;
    ASSERT_TRUE(label.Create(L"", WS_VISIBLE, CRect(0, 0, 100, 20), nullptr));
    CFont font;
    // The size is in tenths of a point: 9 points at 96 pixels per inch make 12 pixels.
    font.CreatePointFont(90, L"宋体");  // 12 pixels
    label.SetFont(&font);
    CClientDC dc(&label);
    CImageList images;
    ASSERT_TRUE(images.Create(960, 3, 1, RGB(255, 0, 255)));

    const int saved = dc.SaveDC();
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(CRect(0, 0, 100, 20), RGB(255, 255, 255));
    images.Draw(&dc, 1, CPoint(0, 0), ILD_TRANSPARENT);
    dc.TextOut(17, 0, CString(L"宋体 A"));
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    dc.MoveTo(0, tm.tmHeight);
    dc.LineTo(100, tm.tmHeight);
    CRect box(0, 0, 100, 20);
    dc.DrawText(CString(L"ab"), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The colour and mode return to their defaults, but operations already recorded stay in the
    // list.
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    // Full-width characters take 12 pixels and the blank and the letter 6 each.
    EXPECT_EQ(dc.GetTextExtent(CString(L"宋体 A")), CSize(12 + 12 + 6 + 6, 12));

    // Setting a state adds no entry; the state shows in the operation that uses it. The text "ab"
    // is 12 x 12, so centring puts it at (100 - 12) / 2 = 44 and (20 - 12) / 2 = 4.
    const std::vector<std::wstring> expected = {
        L"fill 0,0,100x20 #ffffff", L"image 960 1 0,0", L"text 17,0 \"宋体 A\" #010203", L"line 0,12 100,12",
        L"text 44,4 \"ab\" #010203"};
    ASSERT_NE(dc.recording(), nullptr);
    EXPECT_EQ(dc.recording()->operations, expected);
}

TEST(Font, DescriptionKeepsAtMost31Characters) {
    CFont font;
    ASSERT_TRUE(font.CreateFont(-18, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                                L"a font name that is much longer than thirty-one characters"));
    LOGFONT lf;
    ASSERT_EQ(font.GetLogFont(&lf), static_cast<int>(sizeof(LOGFONT)));
    // The face name field holds 32 characters including the terminating null, so a longer name is
    // cut to 31.
    EXPECT_EQ(std::wstring(lf.lfFaceName).size(), 31u);
    EXPECT_EQ(lf.lfHeight, -18);
    // The handle leads back to the same object, not to a temporary wrapper.
    EXPECT_EQ(CFont::FromHandle(font.GetSafeHandle()), &font);
    EXPECT_FALSE(font.CreatePointFont(90, L"again"));  // made once
}

}  // namespace

// Measuring a run of texts from the style's font gives the widths a text entity would have.
#include <gtest/gtest.h>

#include "module/frame/TextMeasure.h"
#include "module/frame/TextStyles.h"
#include "module_frame/ModuleTestSupport.h"

namespace {

class TextWidthMeterTest : public zk::test::ModuleTest {};

// Compares both ways of measuring over three styles, three heights and seven texts, 63 pairs in
// all. The results are compared as well as the widths, so input that one way refuses must be
// refused by the other.
TEST_F(TextWidthMeterTest, SameWidthsAsATextEntity) {
    AcDbObjectId annotationStyle;
    ASSERT_EQ(ensureTextStyle(L"坐标标注", annotationStyle), 1);
    updateTextStyle(L"宋体样式", L"宋体", 0.0);
    AcDbObjectId songStyle;
    ASSERT_EQ(ensureTextStyle(L"宋体样式", songStyle), 1);
    const wchar_t* texts[] = {L"X=512.34", L"Y=3456789.123", L"X：340.50", L"坐标", L" ", L"", L"X=%%d1"};
    for (AcDbObjectId style : {annotationStyle, songStyle, AcDbObjectId::kNull}) {
        for (double height : {4.0, 2.5, 0.0}) {
            // One meter serves all seven texts, so a measurement must not depend on the one before
            // it.
            const TextWidthMeter meter(height, style);
            for (const wchar_t* text : texts) {
                double fromEntity = -1, fromFont = -1;
                const int measured = measureTextWidth(text, height, style, fromEntity);
                EXPECT_EQ(meter.measure(text, fromFont), measured) << height << " " << text;
                EXPECT_DOUBLE_EQ(fromFont, fromEntity) << height << " " << text;
            }
        }
    }
}

}  // namespace

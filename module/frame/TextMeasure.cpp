/*
 * Measures how wide a text draws, by one of two routes that share the width factor 0.85.
 * measureTextWidth asks a temporary text entity for its extents; TextWidthMeter resolves the
 * style's font once in its constructor and then asks the font library directly, going back to the
 * entity route when its own preconditions fail.
 */
#include "module/frame/TextMeasure.h"

#include <cmath>

#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/entities/AcDbText.h"
#include "db/entities/TextControlCodes.h"
#include "gi/AcGiTextStyle.h"
#include "gi/fonts/FontLibrary.h"

int measureTextWidth(const CString& text, double height, AcDbObjectId styleId, double& width) {
    // Set before the failure returns, so a caller that ignores the result still gets 10.0.
    width = 10.0;
    if (acdbHostApplicationServices()->workingDatabase() == nullptr) return 0;
    AcDbText measured;
    measured.setRotation(0.0);
    measured.setTextString(text);
    measured.setPosition(AcGePoint3d(0.0, 0.0, 0.0));
    measured.setTextStyle(styleId);
    measured.setWidthFactor(0.85);
    measured.setHeight(height);
    AcDbExtents extents;
    if (measured.getGeomExtents(extents) != Acad::eOk) return 0;
    width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
    return 1;
}

TextWidthMeter::TextWidthMeter(double height, AcDbObjectId styleId) : m_height(height), m_styleId(styleId) {
    AcGiTextStyle style;
    zk::db::fillTextStyle(style, styleId);
    m_font = style.styleFont();
}

int TextWidthMeter::measure(const CString& text, double& width) const {
    // Written as !(height > 0.0) so that a NaN height takes this branch too; height <= 0.0 would
    // be false for it.
    if (!(m_height > 0.0) || acdbHostApplicationServices()->workingDatabase() == nullptr)
        return measureTextWidth(text, m_height, m_styleId, width);
    // What the text entity's extents would be: the ink box of its drawn characters.
    const zk::db::DecodedText decoded = zk::db::decodeTextControlCodes(static_cast<const wchar_t*>(text));
    // Control codes are decoded first, because the font must measure the characters drawn and not
    // the codes typed.
    const zk::gi::TextExtents e = zk::gi::FontLibrary::instance().measure(m_font, decoded.text, m_height, 0.85, 0.0);
    width = e.maxX > e.minX || e.maxY > e.minY ? std::fabs(e.maxX - e.minX) : 0.0;
    return 1;
}

// The annotation's class, constructors, accessors and filing: copies (the binary filer) and
// DXF files written and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "CoordinateFixture.h"
#include "db_entities/RecordingDraw.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTables.h"
#include "db/entities/AcDbLine.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/entities/AcDbDimDrag.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/TextStyles.h"

namespace {

// Adds file helpers to the shared fixture. The usual path is to write or save a file, read it into
// a second database, fetch its first annotation and compare plain field values, so that no entity
// has to stay open while another drawing is handled.
class CoordinateEntity : public CoordinateTest {
protected:
    // The first annotation of the model space of db, open for read (the caller closes it).
    AcDbCoordinate* firstAnnotation(AcDbDatabase& db) {
        // Reaches the block record through its stub without opening it, so there is no model space
        // record to close.
        auto* ms = AcDbBlockTableRecord::cast(db.modelSpaceId().stub()->obj);
        for (AcDbObjectId id : ms->entityIds()) {
            AcDbCoordinate* c = nullptr;
            // The typed open fails for an entity of another class, so such entities are passed
            // over and need no closing.
            if (acdbOpenObject(c, id, AcDb::kForRead) == Acad::eOk) return c;
        }
        // Null means that the drawing holds no annotation that could be opened; callers check for
        // it before use.
        return nullptr;
    }
    // Binary mode keeps the line ends exactly as the test wrote them. The temporary stream closes
    // at the end of the statement, so the file is complete on return.
    void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string readFile(const std::string& path) {
        std::ostringstream s;
        s << std::ifstream(path, std::ios::binary).rdbuf();
        return s.str();
    }
    // Saves db, reads the file into a new drawing, and gives the fields of its first annotation.
    CoordinateFields savedAndReadBack(AcDbDatabase& db) {
        const std::string path = tempPath("saved.dxf");
        EXPECT_EQ(db.saveAs(zk::utf8ToWide(path).c_str()), Acad::eOk) << db.lastFileError();
        // Passing false leaves out the default drawing content, so the database starts empty for
        // the file that is read into it.
        AcDbDatabase read(false);
        EXPECT_EQ(read.readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << read.lastFileError();
        AcDbCoordinate* c = firstAnnotation(read);
        if (c == nullptr) {
            ADD_FAILURE() << "no annotation read back";
            return {};
        }
        CoordinateFields f = fieldsOf(c);
        c->close();
        return f;
    }
};

// A DXF file of only an ENTITIES section holding one annotation record with these groups
// after its common ones.
std::string annotationFile(const std::string& ownGroups) {
    return "0\nSECTION\n2\nENTITIES\n0\nAcDbCoordinate\n5\n2A\n100\nAcDbEntity\n8\n0\n" + ownGroups +
           "0\nENDSEC\n0\nEOF\n";
}

TEST_F(CoordinateEntity, BothClassesRegisterAsTheModuleNamesThem) {
    for (AcRxClass* c : {AcDbCoordinate::desc(), AcDbDimDrag::desc()}) {
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(zk::wideToUtf8(c->name()));
        EXPECT_EQ(c->myParent(), AcDbEntity::desc());
        // The DXF name and the application name are both the class name itself.
        EXPECT_STREQ(c->dxfName(), c->name());
        EXPECT_STREQ(c->appName(), c->name());
        EXPECT_EQ(c->proxyFlags(), 3071);
        int maint = 0;
        // The call returns the drawing version and passes the maintenance version back through its
        // argument, which starts at 0 so that an untouched value would show.
        EXPECT_EQ(c->getClassVersion(maint), 29);
        EXPECT_EQ(maint, 1);
        std::unique_ptr<AcRxObject> made(c->create());
        // An object made through the class descriptor has to report that same class and not its
        // parent AcDbEntity.
        EXPECT_EQ(made->isA(), c);
    }
    EXPECT_STREQ(AcDbCoordinate::desc()->name(), L"AcDbCoordinate");
    EXPECT_STREQ(AcDbDimDrag::desc()->name(), L"AcDbDimDrag");
}

TEST_F(CoordinateEntity, ConstructorsSetTheDefaultsAndMakeTheStyle) {
    AcDbDatabase db;  // a drawing without the annotation style
    // Constructors make the style in the working drawing, so a drawing without it has to be the
    // current one for this effect to be seen.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_FALSE(hasAnnotationStyle(&db));
    std::unique_ptr<AcDbCoordinate> plain(new AcDbCoordinate());
    EXPECT_TRUE(hasAnnotationStyle(&db));
    // The expected values are in this order: note, knee, end, lower text, upper text, text height,
    // text gap, line weight, colour.
    expectSameFields(fieldsOf(plain.get()), {{}, {}, {}, "", "", 4.0, 4.0 / 6.0, 25, 7});

    // The full constructor stores its texts untrimmed.
    std::unique_ptr<AcDbCoordinate> full(new AcDbCoordinate({1, 2, 0}, {3, 4, 0}, {5, 6, 0}, L" Y=2 ", L"  X=1",
                                                            2.5, 0.5));
    expectSameFields(fieldsOf(full.get()), {{1, 2, 0}, {3, 4, 0}, {5, 6, 0}, " Y=2 ", "  X=1", 2.5, 0.5, 25, 7});
}

// The constructor stores texts as given. The getters trim the copy they hand out and leave the
// field alone, while the setters trim before they store.
TEST_F(CoordinateEntity, TextsAreTrimmedBySettersAndGettersOnly) {
    std::unique_ptr<AcDbCoordinate> c(new AcDbCoordinate({}, {}, {}, L"\tY=2 ", L"  X=1  ", 4.0, 1.0));
    CString lower, upper;
    c->getLowerText(lower);
    c->getUpperText(upper);
    EXPECT_EQ(lower, CString(L"Y=2"));
    EXPECT_EQ(upper, CString(L"X=1"));
    EXPECT_EQ(fieldsOf(c.get()).upper, "  X=1  ");  // unchanged by the getter

    c->setUpperText(L" A=3\n");
    // A text of nothing but spaces is trimmed to an empty one.
    c->setLowerText(L"   ");
    EXPECT_EQ(fieldsOf(c.get()).upper, "A=3");
    EXPECT_EQ(fieldsOf(c.get()).lower, "");
}

TEST_F(CoordinateEntity, SettersChangeOnlyTheirField) {
    std::unique_ptr<AcDbCoordinate> c(makeAnnotation({}, {}, {}));
    // The gap is worked out when the annotation is made and does not follow later height changes:
    // it stays 4/6 and does not become 6/6 = 1.
    c->setTextHeight(6.0);
    c->setLineWeight(0x10000 + 30);  // the low 16 bits count
    c->setColorIndex(0x20000 + 3);
    c->setNotePoint({1, 1, 0});
    c->setKneePoint({2, 2, 0});
    c->setEndPoint({3, 2, 0});
    const CoordinateFields f = fieldsOf(c.get());
    EXPECT_DOUBLE_EQ(f.textHeight, 6.0);
    EXPECT_DOUBLE_EQ(f.textGap, 4.0 / 6.0);  // the old height's sixth
    EXPECT_EQ(f.lineWeight, 30);
    EXPECT_EQ(f.colorIndex, 3);
    AcGePoint3d n, k, e;
    c->getNotePoint(n);
    c->getKneePoint(k);
    c->getEndPoint(e);
    EXPECT_TRUE(n.isEqualTo({1, 1, 0}) && k.isEqualTo({2, 2, 0}) && e.isEqualTo({3, 2, 0}));
}

TEST_F(CoordinateEntity, CopiesKeepEveryStoredField) {
    // The spaces around the texts are deliberate: a copy made through the trimming getters would
    // lose them and fail the comparison.
    std::unique_ptr<AcDbCoordinate> c(new AcDbCoordinate({1.5, -2, 3}, {4, 5, 0}, {-6, 5, 0}, L"  Y=3412800.12",
                                                         L"X=512300.00 ", 2.5, 0.75));
    c->setLineWeight(-1);  // by layer
    c->setColorIndex(256);
    // clone returns a new object that the caller owns, and the cast passes the same pointer on to
    // the unique_ptr.
    std::unique_ptr<AcDbCoordinate> copy(AcDbCoordinate::cast(c->clone()));
    ASSERT_NE(copy, nullptr);
    expectSameFields(fieldsOf(copy.get()), fieldsOf(c.get()));
    EXPECT_EQ(fieldsOf(copy.get()).lineWeight, -1);
}

TEST_F(CoordinateEntity, DxfFilesKeepEveryStoredField) {
    // Covers what a text file could lose: fractions on large coordinates, leading spaces and
    // characters outside ASCII.
    AcDbCoordinate* c = new AcDbCoordinate({512300.125, 3412800.5, 0}, {512310, 3412810, 0}, {512330, 3412810, 0},
                                           L"Y=3412800.50", L"  X=512300.13 坐标", 2.5, 0.4);
    c->setLineWeight(-1);
    c->setColorIndex(1);
    addToModelSpace(c);
    // The drawing owns the entity once it is added, so the test fetches it again through its id
    // instead of using c.
    AcDbCoordinate* open = firstAnnotation(*m_db);
    const CoordinateFields wanted = fieldsOf(open);
    // The wanted values are copied out first and the annotation is closed before the drawing is
    // saved.
    open->close();
    expectSameFields(savedAndReadBack(*m_db), wanted);
}

TEST_F(CoordinateEntity, TextsWithControlCharactersStayInTheirGroup) {
    // In a text DXF file a line end closes the value, so a raw newline would push the rest of the
    // text into the next group code and misalign every pair after it. The caret is tested too
    // because DXF uses it to write control characters, so a literal one must not be taken for the
    // start of such a sequence.
    addToModelSpace(new AcDbCoordinate({}, {}, {10, 0, 0}, L"line\nbreak", L"a^b\tc", 4.0, 1.0));
    const CoordinateFields back = savedAndReadBack(*m_db);
    EXPECT_EQ(back.lower, "line\nbreak");
    EXPECT_EQ(back.upper, "a^b\tc");
}

TEST_F(CoordinateEntity, DxfOfTheAnnotationHoldsItsGroupsInOrder) {
    addToModelSpace(new AcDbCoordinate({1, 2, 0}, {3, 4, 0}, {5, 4, 0}, L"Y=2", L"X=1", 4.0, 0.5));
    const std::string path = tempPath("groups.dxf");
    ASSERT_EQ(m_db->saveAs(zk::utf8ToWide(path).c_str()), Acad::eOk);
    const std::string text = readFile(path);
    // Looks for the subclass marker, not the entity's type name, so the groups common to all
    // entities are left out.
    const auto at = text.find("100\nAcDbCoordinate\n");
    ASSERT_NE(at, std::string::npos);
    std::istringstream groups(text.substr(at));
    std::vector<std::string> codes;
    // Reads a code line and a value line at a time and stops at the next code 0, which begins
    // another record or ends the section. Codes are padded to three characters in the file, hence
    // the comparison with "  0".
    for (std::string code, value; std::getline(groups, code) && std::getline(groups, value) && code != "  0";)
        codes.push_back(code.substr(code.find_first_not_of(' ')));
    // Codes 10, 11 and 12 with their y and z partners hold the note, knee and end. Code 1 is the
    // lower text and 3 the upper, 40 and 41 are text height and gap, 70 is the line weight and 71
    // the colour.
    EXPECT_EQ(codes, (std::vector<std::string>{"100", "10", "20", "30", "11", "21", "31", "12", "22", "32", "1", "3",
                                               "40", "41", "70", "71"}));
    // The writer names the class in the CLASSES section.
    EXPECT_NE(text.find("0\nCLASS\n  1\nAcDbCoordinate\n  2\nAcDbCoordinate\n  3\nAcDbCoordinate\n"), std::string::npos);
}

TEST_F(CoordinateEntity, FilesWithoutTheAnnotationsGroupsReadAsDefaults) {
    struct Case {
        const char* name;
        std::string groups;
    };
    // The second case uses codes that would be valid for the annotation, but without the marker
    // before them they are not taken as its fields: the note stays at the origin instead of (5,6)
    // and the lower text stays empty.
    const Case cases[] = {
        {"no groups of its own", ""},
        {"groups without the subclass marker", "10\n5.0\n20\n6.0\n30\n0.0\n1\nY=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = tempPath("old.dxf");
        writeFile(path, annotationFile(c.groups));
        AcDbDatabase read(false);
        ASSERT_EQ(read.readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << read.lastFileError();
        AcDbCoordinate* a = firstAnnotation(read);
        ASSERT_NE(a, nullptr);
        expectSameFields(fieldsOf(a), {{}, {}, {}, "", "", 4.0, 4.0 / 6.0, 25, 7});
        a->close();
    }
}

TEST_F(CoordinateEntity, UnknownGroupsAmongTheFieldsAreSkipped) {
    const std::string path = tempPath("extra.dxf");
    // The foreign groups 999 and 1071 stand between the annotation's own, so the reader has to
    // step over each one with its value and go on to the texts that follow.
    writeFile(path, annotationFile("100\nAcDbCoordinate\n10\n1\n20\n2\n30\n0\n999\nnote\n1\nY=2\n1071\n5\n3\nX=1\n"));
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << read.lastFileError();
    AcDbCoordinate* a = firstAnnotation(read);
    ASSERT_NE(a, nullptr);
    const CoordinateFields f = fieldsOf(a);
    a->close();
    EXPECT_TRUE(f.note.isEqualTo({1, 2, 0}));
    EXPECT_EQ(f.lower, "Y=2");
    EXPECT_EQ(f.upper, "X=1");
}

TEST_F(CoordinateEntity, LineWeightsThatAreNoneReadAsByLayerAndAreNeverWrittenOrExploded) {
    struct Case {
        const char* weight;
        int read;
    };
    // Only values from the fixed set of line weights count. 25 and -1 are kept, while 212 shows
    // that a number just above the largest weight, 211, is not rounded to it but replaced by -1.
    for (const Case c : {Case{"25", 25}, Case{"-1", -1}, Case{"7777", -1}, Case{"-300", -1}, Case{"212", -1}}) {
        SCOPED_TRACE(c.weight);
        const std::string path = tempPath("weight.dxf");
        writeFile(path, annotationFile(std::string("100\nAcDbCoordinate\n70\n") + c.weight + "\n"));
        AcDbDatabase read(false);
        ASSERT_EQ(read.readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << read.lastFileError();
        // A replaced weight gives exactly one warning. For "7777" the read value -1 differs from
        // the number in the file, so one is expected; for "-1" both agree and none is.
        EXPECT_EQ(read.readWarnings().size(), c.read == std::stoi(c.weight) ? 0u : 1u);
        AcDbCoordinate* a = firstAnnotation(read);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(fieldsOf(a).lineWeight, c.read);
        a->close();
        // Saving the drawing just read and reading it again shows that the replaced weight is what
        // gets written.
        EXPECT_EQ(savedAndReadBack(read).lineWeight, c.read);
    }
    // A weight set that is none (the low 16 bits of any number) draws, explodes and files as by layer.
    AcDbCoordinate annotation;
    // 7777 fits in 16 bits, so the setter does not cut it down, and it is explode that has to deal
    // with it.
    annotation.setLineWeight(7777);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(annotation.explode(pieces), Acad::eOk);
    for (void* p : pieces) {
        auto* e = static_cast<AcDbEntity*>(p);
        // Only the lines are checked, since the exploded texts are given no weight. Each piece
        // belongs to the caller and is deleted after its check.
        if (AcDbLine::cast(e) != nullptr) EXPECT_EQ(e->lineWeight(), AcDb::kLnWtByLayer);
        delete e;
    }
}

TEST_F(CoordinateEntity, ReadingIntoTheWorkingDrawingMakesTheMissingStyle) {
    const std::string path = tempPath("nostyle.dxf");
    writeFile(path, annotationFile("100\nAcDbCoordinate\n12\n10\n22\n0\n32\n0\n3\nX=1\n"));
    AcDbDatabase read(false);
    // Set before reading, because the missing style is made only in the working drawing. The file
    // has no style table, so a style found afterwards must have come from reading the annotation.
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    ASSERT_EQ(read.readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << read.lastFileError();
    EXPECT_TRUE(hasAnnotationStyle(&read));
}

TEST_F(CoordinateEntity, AnAnnotationReadDrawsWithTheStyleOfItsOwnDrawing) {
    // The saved drawing's style uses another font than the working drawing's.
    AcDbDatabase source;
    // The annotation's constructor makes its style in the working drawing, so source has to be
    // current before makeAnnotation runs.
    acdbHostApplicationServices()->setWorkingDatabase(&source);
    addToModelSpace(makeAnnotation({}, {}, {10, 0, 0}), &source);
    AcDbTextStyleTableRecord* style = nullptr;
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(source.getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(kAnnotationStyleName, style, AcDb::kForWrite), Acad::eOk);
    // The style record stays open for writing after its table is closed, and is closed on its own
    // once the font is changed.
    table->close();
    style->setFileName(L"gbenor.shx");
    style->close();
    const std::string path = tempPath("styled.dxf");
    ASSERT_EQ(source.saveAs(zk::utf8ToWide(path).c_str()), Acad::eOk);

    // Makes the drawing being read differ from the working one, so a style looked up in the wrong
    // drawing would show another font.
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << read.lastFileError();
    AcDbCoordinate* a = firstAnnotation(read);
    ASSERT_NE(a, nullptr);
    RecordingDraw draw;
    a->worldDraw(&draw);
    a->close();
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 2u);
    // The font can only have come from the file, since gbenor.shx was set in the source drawing
    // alone.
    EXPECT_EQ(texts[0]->fontFile, L"gbenor.shx");
}

// Goes through both stages with one annotation: first its drawing lacks the style while the
// working drawing has it, then its own drawing receives one.
TEST_F(CoordinateEntity, AnAnnotationReadWithoutItsStyleNeverDrawsWithAnotherDrawingsStyle) {
    // Written by an older writer: the annotation alone, no style table.
    const std::string path = tempPath("bare.dxf");
    {
        std::ofstream out(path);
        out << "0\nSECTION\n2\nENTITIES\n0\nAcDbCoordinate\n5\n100\n100\nAcDbEntity\n8\n0\n100\nAcDbCoordinate\n"
               "10\n0\n20\n0\n30\n0\n11\n5\n21\n5\n31\n0\n12\n20\n22\n5\n32\n0\n1\nY=0\n3\nX=0\n40\n2.5\n"
               "0\nENDSEC\n0\nEOF\n";
    }
    AcDbObjectId workingStyle;
    // Puts a style of the same name in the working drawing, so that falling back to it by mistake
    // would show in the font below.
    ASSERT_EQ(ensureTextStyle(kAnnotationStyleName, workingStyle), 1);  // the working drawing has one
    AcDbDatabase read(false);
    ASSERT_EQ(read.readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << read.lastFileError();
    AcDbCoordinate* a = firstAnnotation(read);
    ASSERT_NE(a, nullptr);
    RecordingDraw plain;
    a->worldDraw(&plain);
    a->close();
    for (const auto* t : plain.ofKind(DrawnItem::kText)) {
        // An empty font name means that no style was applied, although one was within reach in the
        // working drawing.
        EXPECT_TRUE(t->fontFile.empty());  // drawn plainly, at its own height
        EXPECT_DOUBLE_EQ(t->textHeight, 2.5);
    }
    // Once its own drawing has the style, the annotation draws with it.
    acdbHostApplicationServices()->setWorkingDatabase(&read);
    AcDbObjectId own;
    ASSERT_EQ(ensureTextStyle(kAnnotationStyleName, own), 1);
    // With no fixed height in the style, the text keeps the 2.5 read from group 40.
    setTextStyleHeight(own, 0.0);
    a = firstAnnotation(read);
    RecordingDraw styled;
    a->worldDraw(&styled);
    a->close();
    // Put back before read is destroyed at the end of the test, so that the working drawing never
    // points at a database that is gone.
    acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
    const auto texts = styled.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->fontFile, L"txt.shx");
    EXPECT_DOUBLE_EQ(texts[0]->textHeight, 2.5);
}

}  // namespace

/*
 * Checks wildcard file search, the position of an id in an array, and reading a record from a
 * named dictionary. The file test builds its own folder, while the other two work on the fixture's
 * drawing.
 */
#include <filesystem>
#include <fstream>
#include "ArxBase/ArkFind.h"
#include "ArxBase/ArxDistionary.h"
#include "SupportFixture.h"
#include "db/AcDbDictionary.h"

namespace {

namespace fs = std::filesystem;

TEST(ArkFindTest, FilesMatchingAPatternWithoutRegardToCase) {
    const fs::path dir = fs::path(::testing::TempDir()) / "zk-support-fonts";
    fs::remove_all(dir);
    // A folder whose name fits the pattern: the expected count of 2 holds only if folders are left
    // out. The dot file fits too and is also not listed.
    fs::create_directories(dir / "sub.shx");
    for (const char* name : {"txt.shx", "HZTXT.SHX", "readme.txt", ".hidden.shx"}) std::ofstream(dir / name) << "x";
    CStringArray names;
    // An entry from before the call must go, or the size below would be 3.
    names.Add(L"old");
    const CString folder = CString(dir.c_str()) + L"\\";  // the platform's separator is taken too
    ASSERT_EQ(ArkFind::Arx_FindFile(folder, L"*.shx", names), 2);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], L"HZTXT.SHX");
    EXPECT_EQ(names[1], L"txt.shx");
    EXPECT_EQ(ArkFind::Arx_FindFile(CString((dir / "missing").c_str()), L"*.shx", names), 0);
    EXPECT_EQ(names.GetSize(), 0);
    fs::remove_all(dir);
}

using ArkFindIdTest = SupportTest;

TEST_F(ArkFindIdTest, IndexOfAnIdInAList) {
    const AcDbObjectId a = addLine({0, 0, 0}, {1, 0, 0}), b = addLine({0, 1, 0}, {1, 1, 0});
    AcDbObjectIdArray ids;
    ids.append(a);
    ids.append(b);
    EXPECT_EQ(ArkFind::Arx_FindIdInIdArr(b, ids), 1);
    // Failure is -1 because 0 is a valid position.
    EXPECT_EQ(ArkFind::Arx_FindIdInIdArr(AcDbObjectId::kNull, ids), -1);
}

using ArxDistionaryTest = SupportTest;

TEST_F(ArxDistionaryTest, RecordOfADictionaryInTheNamedObjects) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(m_db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* dict = new AcDbDictionary();
    AcDbObjectId dictId, recId;
    named->setAt(L"坐标基数", dict, dictId);
    auto* rec = new AcDbXrecord();
    dict->setAt(L"X_Y", rec, recId);
    resbuf* data = acutBuildList(1, L"100", 1, L"200", 0);
    rec->setFromRbChain(*data);
    // The record keeps its own copy of the chain, so the test still has to release this one.
    acutRelRb(data);
    // Close all three objects before the read below, which has to open them again.
    rec->close();
    dict->close();
    named->close();

    resbuf* list = nullptr;
    ASSERT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"坐标基数", L"X_Y", list), 1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->rbnext, nullptr);
    EXPECT_EQ(std::wstring(list->resval.rstring), L"100");
    EXPECT_EQ(std::wstring(list->rbnext->resval.rstring), L"200");
    acutRelRb(list);

    // The list still points at the released chain here; a failed read has to reset it to null.
    EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"坐标基数", L"Y_X", list), 0);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(ArxDistionary::Arx_ReadNamedObjDict(L"系统初始化", L"比例字高", list), 0);
}

}  // namespace

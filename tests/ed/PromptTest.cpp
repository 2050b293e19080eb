// Prompts driven by a script: result codes, values, keywords, refused and garbage answers.
#include <cmath>
#include <numbers>
#include "EditorFixture.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedUcs.h"

namespace {

using PromptTest = EditorTest;

// Feeds scripted lines to each kind of prompt and checks the result code, the value and the
// transcript. A test loads its script, may call acedInitGet to set up the next prompt, and then
// asks. A prompt uses up lines until one is acceptable, so a script often lists a bad answer
// before the good one. When the lines run out the prompt returns RTCAN. Keywords are fetched
// afterwards with acedGetInput.
struct PointCase {
    const char* script;
    int flags;
    int rc;
    AcGePoint3d point;  // for RTNORM
    const wchar_t* keyword;  // for RTKWORD
};

TEST_F(PromptTest, GetPointTable) {
    // The same empty line gives RTNONE with no flags but is passed over under RSG_NONULL. Likewise
    // unknown text is refused by default, yet RSG_OTHER hands it back as if it were a keyword.
    const PointCase cases[] = {
        {"3,4\n", 0, RTNORM, {3, 4, 0}, nullptr},
        {"3,4,5\n", 0, RTNORM, {3, 4, 5}, nullptr},
        {"@1,1\n", 0, RTNORM, {11, 21, 0}, nullptr},  // LASTPOINT is 10,20
        {"p\n", 0, RTKWORD, {}, L"Point"},
        {"LINE\n", 0, RTKWORD, {}, L"Line"},
        {"\n", 0, RTNONE, {}, nullptr},
        {"\n7,8\n", RSG_NONULL, RTNORM, {7, 8, 0}, nullptr},
        {"hello\n1,2\n", 0, RTNORM, {1, 2, 0}, nullptr},
        {"^C\n", 0, RTCAN, {}, nullptr},
        {"", 0, RTCAN, {}, nullptr},
        {"whatever\n", RSG_OTHER, RTKWORD, {}, L"whatever"},
    };
    for (const auto& c : cases) {
        script(c.script);
        // Every accepted point overwrites this, so it is set again for each case; "@1,1" then
        // gives 10 + 1 and 20 + 1.
        zk::ed::Editor::instance().state().lastPoint = AcGePoint3d(10, 20, 0);
        // The flags and keywords serve one prompt only and must be given again each time round.
        acedInitGet(c.flags, L"Point Line");
        ads_point pt = {-1, -1, -1};
        ASSERT_EQ(acedGetPoint(nullptr, L"\n点:", pt), c.rc) << c.script;
        if (c.rc == RTNORM) {
            EXPECT_TRUE(asPnt3d(pt).isEqualTo(c.point)) << c.script;
            EXPECT_TRUE(zk::ed::Editor::instance().state().lastPoint.isEqualTo(c.point));
        }
        if (c.rc == RTKWORD) {
            ACHAR kw[133];
            // The keyword comes back in its full spelling, so "p" is read as "Point".
            ASSERT_EQ(acedGetInput(kw), RTNORM);
            EXPECT_STREQ(kw, c.keyword);
        }
    }
}

TEST_F(PromptTest, RefusedAnswersPrintAMessageAndThePromptAgain) {
    script("\nabc\n5,6\n");
    acedInitGet(RSG_NONULL, nullptr);
    ads_point pt;
    ASSERT_EQ(acedGetPoint(nullptr, L"\n指定点:", pt), RTNORM);
    // An empty answer echoes nothing, so the message follows the prompt directly; "abc" is echoed
    // before its message. The prompt is printed three times for three lines.
    EXPECT_EQ(transcript(), L"\n指定点:\n需要点或选项关键字。\n指定点:abc\n需要点或选项关键字。\n指定点:5,6");
}

TEST_F(PromptTest, InitGetAppliesToTheNextPromptOnly) {
    script("p\np\n");
    acedInitGet(0, L"Point");
    ads_point pt;
    EXPECT_EQ(acedGetPoint(nullptr, L"", pt), RTKWORD);
    // No keywords now: "p" is garbage, then the input ends.
    EXPECT_EQ(acedGetPoint(nullptr, L"", pt), RTCAN);
    EXPECT_TRUE(transcriptHas(L"需要点或选项关键字"));
}

TEST_F(PromptTest, PointsAreTypedInTheCurrentUcs) {
    ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(100, 100, 0))), Acad::eOk);
    script("5,5\n*5,5\n");
    ads_point ucs, fromWorld, world;
    ASSERT_EQ(acedGetPoint(nullptr, L"", ucs), RTNORM);
    EXPECT_TRUE(asPnt3d(ucs).isEqualTo({5, 5, 0}));
    acdbUcs2Wcs(ucs, world, 0);
    EXPECT_TRUE(asPnt3d(world).isEqualTo({105, 105, 0}));
    ASSERT_EQ(acedGetPoint(nullptr, L"", fromWorld), RTNORM);
    // The star marks a world point, and the result is still given in the UCS: 5 - 100 = -95.
    EXPECT_TRUE(asPnt3d(fromWorld).isEqualTo({-95, -95, 0}));
}

TEST_F(PromptTest, NumbersWithTheirControls) {
    struct Case {
        const char* script;
        int flags;
        int rc;
        double value;
        const wchar_t* message;  // printed before the accepted answer, or null
    };
    // Integers are limited to 16 bits, so 40000 is refused while -32768, the lowest value, passes.
    const Case ints[] = {
        {"42\n", 0, RTNORM, 42, nullptr},
        {"4.5\n7\n", 0, RTNORM, 7, L"需要整数值"},
        {"40000\n-32768\n", 0, RTNORM, -32768, L"-32768 和 32767"},
        {"0\n3\n", RSG_NOZERO, RTNORM, 3, L"值必须非零"},
        {"-2\n2\n", RSG_NONEG, RTNORM, 2, L"值必须为正"},
        {"\n", 0, RTNONE, 0, nullptr},
    };
    for (const auto& c : ints) {
        script(c.script);
        // Cleared so that a message found below belongs to this case and not to an earlier one.
        m_transcript.clear();
        acedInitGet(c.flags, nullptr);
        int v = -99;
        ASSERT_EQ(acedGetInt(L"\n整数:", &v), c.rc) << c.script;
        if (c.rc == RTNORM) {
            EXPECT_EQ(v, c.value) << c.script;
        }
        if (c.message) {
            EXPECT_TRUE(transcriptHas(c.message)) << c.script;
        }
    }
    // A refused word first, then a number in exponent form: -2.5e1 is -25.
    script("x\n-2.5e1\n");
    double r = 0;
    ASSERT_EQ(acedGetReal(L"", &r), RTNORM);
    EXPECT_EQ(r, -25.0);
}

TEST_F(PromptTest, DistancesAndAnglesFromNumbersOrPoints) {
    const ads_point base = {1, 1, 0};
    script("2.5\n4,5\n");
    double d = 0;
    ASSERT_EQ(acedGetDist(base, L"", &d), RTNORM);
    EXPECT_EQ(d, 2.5);
    ASSERT_EQ(acedGetDist(base, L"", &d), RTNORM);
    // The point (4,5) lies 3 across and 4 up from the base (1,1), which makes 5.
    EXPECT_DOUBLE_EQ(d, 5.0);

    // Without a base point a point asks for a second one.
    script("0,0\n3,4\n");
    ASSERT_EQ(acedGetDist(nullptr, L"\n距离:", &d), RTNORM);
    EXPECT_DOUBLE_EQ(d, 5.0);
    EXPECT_TRUE(transcriptHas(L"指定第二点"));

    // Angles are typed in degrees and returned in radians from 0 upwards, so -90 comes back as 270
    // degrees, or 3π/2. The point (1,2) lies straight above the base (1,1), which gives π/2.
    script("90\n-90\n1,2\n");
    double a = 0;
    ASSERT_EQ(acedGetAngle(base, L"", &a), RTNORM);
    EXPECT_DOUBLE_EQ(a, std::numbers::pi / 2);
    ASSERT_EQ(acedGetAngle(base, L"", &a), RTNORM);
    EXPECT_DOUBLE_EQ(a, 3 * std::numbers::pi / 2);
    ASSERT_EQ(acedGetAngle(base, L"", &a), RTNORM);
    EXPECT_DOUBLE_EQ(a, std::numbers::pi / 2);
}

TEST_F(PromptTest, StringsEndAtABlankUnlessCronly) {
    script("S more\nhello world\n");
    ACHAR buf[133];
    acedInitGet(0, L"1 2 3 S ");
    // With the first argument 0 a blank ends the answer, so only "S" is taken from "S more". With
    // 1, as below, blanks belong to the string.
    ASSERT_EQ(acedGetString(0, L"\n选择方式:", buf), RTNORM);
    EXPECT_STREQ(buf, L"S");
    // The rest of the line is the next answer.
    ASSERT_EQ(acedGetString(1, L"", buf), RTNORM);
    EXPECT_STREQ(buf, L"more");
    ASSERT_EQ(acedGetString(1, L"", buf), RTNORM);
    EXPECT_STREQ(buf, L"hello world");

    script("\nabcdef\n");
    ASSERT_EQ(acedGetString(1, L"", buf), RTNORM);
    EXPECT_STREQ(buf, L"");
    ACHAR small[4];
    // The size counts the terminator, so four places hold three characters; the cut text is still
    // delivered along with the special code.
    EXPECT_EQ(acedGetString(1, L"", small, 4), RTINPUTTRUNCATED);
    EXPECT_STREQ(small, L"abc");
}

TEST_F(PromptTest, KeywordPromptGivesTheKeywordInFull) {
    script("maybe\ny\n");
    acedInitGet(0, L"Yes No");
    ACHAR kw[133];
    // Here the keyword is itself the value, so success is RTNORM and not RTKWORD as at a point
    // prompt.
    ASSERT_EQ(acedGetKword(L"\n是否:", kw), RTNORM);
    EXPECT_STREQ(kw, L"Yes");
    EXPECT_TRUE(transcriptHas(L"无效的选项关键字"));
}

TEST_F(PromptTest, CancelIsEchoedAndAskingOnAfterTheEndStops) {
    script("^c\n");
    ads_point pt;
    EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", pt), RTCAN);
    EXPECT_TRUE(transcriptHas(L"点:*取消*"));
    // A typed cancel and the end of the script both return RTCAN; only this flag tells them apart.
    // It is set by the next call, which finds no line left.
    EXPECT_FALSE(zk::ed::Editor::instance().inputEnded());
    EXPECT_EQ(acedGetPoint(nullptr, L"", pt), RTCAN);
    EXPECT_TRUE(zk::ed::Editor::instance().inputEnded());
    // A command that asks again whatever it is told is stopped.
    EXPECT_THROW(
        {
            for (int i = 0; i < 1000; ++i) acedGetPoint(nullptr, L"", pt);
        },
        zk::ed::InputEnded);
}

}  // namespace

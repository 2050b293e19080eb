// Comments (999) are legal wherever a group may stand; they are read past and not kept.
#include <gtest/gtest.h>

#include "DxfTestSupport.h"

using namespace zk::test;

namespace {

// A small file; '@' marks where a comment may be put.
const std::string kFile =
    "@0\nSECTION\n2\nHEADER\n@9\n$ACADVER\n1\nAC1024\n@9\n$INSUNITS\n70\n6\n@0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n@0\nTABLE\n2\nLAYER\n@0\nLAYER\n5\n20\n@2\nWALLS\n70\n0\n62\n1\n@0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nBLOCKS\n@0\nBLOCK\n8\n0\n2\nB1\n70\n0\n10\n0\n20\n0\n30\n0\n@0\nENDBLK\n8\n0\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n@0\nLINE\n5\n30\n@8\nWALLS\n10\n0\n20\n0\n@11\n1\n21\n1\n@0\nENDSEC\n"
    "0\nSECTION\n2\nOBJECTS\n@0\nDICTIONARY\n5\nC\n@100\nAcDbDictionary\n0\nENDSEC\n@0\nEOF\n";

// Marks count from 0. The '@' signs are dropped from the text, and only the one whose number
// equals the mark becomes a 999 group, so a mark past the last one gives the file with no comment
// at all.
std::string withCommentAt(std::size_t mark) {
    std::string out;
    std::size_t seen = 0;
    for (char c : kFile) {
        if (c != '@') out += c;
        else if (seen++ == mark) out += "999\nput here by hand\n";
    }
    return out;
}

}  // namespace

TEST(Comments, AcceptedWhereverAGroupMayStand) {
    // The largest size_t matches no mark, so this is the text written from the file without
    // comments, the measure for each case below.
    const std::string plain = writeText(*readText(withCommentAt(~std::size_t{0})));
    const auto marks = static_cast<std::size_t>(std::count(kFile.begin(), kFile.end(), '@'));
    for (std::size_t mark = 0; mark < marks; ++mark) {
        SCOPED_TRACE("comment at mark " + std::to_string(mark));
        std::string written;
        EXPECT_NO_THROW(written = writeText(*readText(withCommentAt(mark))));
        // Comparing the whole text shows both that the comment is not kept and that it did not
        // disturb the groups around it.
        EXPECT_EQ(written, plain);
    }
}

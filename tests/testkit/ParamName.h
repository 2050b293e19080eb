// Names for the cases of value-parameterised tests, so that each case keeps its name from build
// to build: INSTANTIATE_TEST_SUITE_P(..., zk::test::NamedBy<&Case::what>()).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zk::test {

// A test name from any text: ASCII letters and digits kept, a wide character beyond ASCII as
// uXXXX, every other run of characters one '_'; a leading '-' is "minus" (so that "-3" and "3"
// differ), and a text with nothing to keep is "_".
std::string paramName(std::string_view text);
std::string paramName(std::wstring_view text);

// A name generator that names each case by one of its fields (a text).
template <auto Field>
struct NamedBy {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return paramName(info.param.*Field);
    }
};

}  // namespace zk::test

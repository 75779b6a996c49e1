#include <gtest/gtest.h>

#include "runtime/data/JsonPointer.h"

namespace rt {
namespace {

TEST(JsonPointer, WritesItsLevelsEscapedAndReadsWhatItWrites) {
    const JsonPointer objects("/objects");
    const JsonPointer deep = objects / 3 / "a/b" / "~c";
    EXPECT_EQ(JsonPointer().ToString(), "");
    EXPECT_EQ(deep.ToString(), "/objects/3/a~1b/~0c");
    EXPECT_EQ(JsonPointer(deep.ToString()).ToString(), deep.ToString());
    // A child leaves its parent as it was.
    EXPECT_EQ(objects.ToString(), "/objects");
    EXPECT_EQ(JsonPointer("/~01").ToString(), "/~01");
}

}  // namespace
}  // namespace rt

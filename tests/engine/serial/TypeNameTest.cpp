/*
 * Checks that type names match by their generic arguments, nested ones too, while the library
 * after each argument is ignored and an enclosing type's name still counts.
 */
#include "engine/serial/TypeName.h"

#include <gtest/gtest.h>

namespace engine::nrbf {
namespace {

TEST(TypeNameTest, GenericArgumentsCompareWithoutTheirLibraries) {
    EXPECT_TRUE(SameTypeName("List`1[[Item, Game, Version=0.0.0.0]]", "List`1[[Item, Other]]"));
    EXPECT_TRUE(SameTypeName("Dict`2[[A, L1],[B, L2]]", "Dict`2[[A, X],[B, Y]]"));
    EXPECT_TRUE(SameTypeName("List`1[[Dict`2[[A, L],[B, L]], L]]", "List`1[[Dict`2[[A],[B]]]]"));
    EXPECT_FALSE(SameTypeName("List`1[[Item, Game]]", "List`1[[Other, Game]]"));
    EXPECT_FALSE(SameTypeName("SavingSES+SaveData", "SaveData"));
    // Brackets that are left open still lose their library, and no closing brackets are added.
    EXPECT_EQ(TypeNameWithoutLibraries("List`1[[Item, Game"), "List`1[[Item");
}

}  // namespace
}  // namespace engine::nrbf

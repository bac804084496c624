/*
 * Checks that numbered placeholders are filled, listed or refused, and that a text builder keeps
 * its storage between uses.
 */
#include "core/CompositeFormat.h"
#include "core/TextBuilder.h"

#include <gtest/gtest.h>

namespace Keldrin {
namespace {

TEST(CompositeFormat, FillsByIndex) {
    EXPECT_EQ(CompositeFormat::Format("{1} before {0}", {"a", "b"}), "b before a");
    EXPECT_EQ(CompositeFormat::Format("{0}{0}", {"x"}), "xx");
    EXPECT_EQ(CompositeFormat::Format("{{literal}} {0}", {"y"}), "{literal} y");
    EXPECT_EQ(CompositeFormat::Format("unused args", {"a", "b"}), "unused args");
    EXPECT_EQ(CompositeFormat::Format("{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}), "ten");
}

TEST(CompositeFormat, RejectsBadFormats) {
    // With two arguments the highest valid index is 1, so "{2}" fails like the malformed ones.
    for (std::string_view bad : {"{2}", "{", "}", "{x}", "{}", "{0", "{-1}"}) {
        EXPECT_THROW(CompositeFormat::Format(bad, {"a", "b"}), FormatError) << bad;
    }
}

TEST(CompositeFormat, ListsPlaceholders) {
    // A repeated index is listed once, and the 3 in doubled braces is literal text.
    EXPECT_EQ(CompositeFormat::Placeholders("{0} {2} {0} {{3}}"), (std::set<int>{0, 2}));
    EXPECT_TRUE(CompositeFormat::Placeholders("none").empty());
}

TEST(TextBuilder, ReusesItsBuffer) {
    TextBuilder sb(64);
    sb.Append("Этаж").Append(' ').AppendInt(-12).AppendCodePoint(U'\u00A1');
    EXPECT_EQ(sb.View(), "Этаж -12\u00A1");
    // Four letters, a space, "-12" and one sign make nine characters, although they take 14 bytes
    // in UTF-8.
    EXPECT_EQ(sb.CharCount(), 9u);
    const char* data = sb.Str().data();
    sb.Clear().AppendFormat("{0}/{1}", {"a", "b"});
    EXPECT_EQ(sb.View(), "a/b");
    // An equal pointer shows that Clear and the shorter text did not reallocate.
    EXPECT_EQ(sb.Str().data(), data);
}

} // namespace
} // namespace Keldrin

/*
 * Checks how a text table of ten lines by ten tab-separated cells becomes a grid of 32-bit
 * integers. Good tables are read back cell by cell, with surplus cells and lines dropped; bad ones
 * must throw a ResourceError that names the table and the place of the fault.
 */
#include "tower/CostAndProfit.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <string>

using Keldrin::CostAndProfit;

namespace {

// Puts the line under test first and fills up with nine rows of zeros, so a fault can only come
// from that line.
std::string Table(const std::string& firstLine, const std::string& tail = "") {
    std::string text = firstLine + "\n";
    for (int i = 1; i < 10; ++i) {
        text += "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
    }
    return text + tail;
}

TEST(CostAndProfit, CellsAllowSignsAndSpaceAround) {
    // The eleventh cell, 99 with its carriage return, is beyond the ten needed and is dropped.
    auto grid = CostAndProfit::Parse(Table(" -5\t+7\t 12 \t0\t1\t2\t3\t4\t5\t2147483647\t99\r"), "t");
    EXPECT_EQ(grid[0][0], -5);
    EXPECT_EQ(grid[0][1], 7);
    EXPECT_EQ(grid[0][2], 12);
    EXPECT_EQ(grid[0][9], 2147483647);
}

TEST(CostAndProfit, CarriageReturnsAndExtraLinesAreIgnored) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += std::to_string(i) + "\t1\t2\t3\t4\t5\t6\t7\t8\t9\r\n";
    }
    auto grid = CostAndProfit::Parse(text + "junk\n", "t");
    EXPECT_EQ(grid[9][0], 9);
    EXPECT_EQ(grid[9][9], 9);
}

struct BadCase {
    std::string text;
    const char* message;
};

TEST(CostAndProfit, FaultsNameTheCell) {
    // Messages count lines and cells from 1, while the grid counts from 0. The text after a final
    // newline counts as a line too, so "1\t2\n" has 2.
    const BadCase cases[] = {
        {"1\t2\n", "has 2 lines, needs 10"},
        {Table("1\t2\t3"), "line 1 has 3 cells, needs 10"},
        {Table("1\t2\t3\tx\t5\t6\t7\t8\t9\t10"), "line 1, cell 4 \"x\" is not a 32-bit integer"},
        {Table("1\t2\t3\t4\t5\t6\t7\t8\t9\t2147483648"), "cell 10 \"2147483648\""},
        {Table("1\t\t3\t4\t5\t6\t7\t8\t9\t10"), "cell 2 \"\""},
        {Table("1.5\t2\t3\t4\t5\t6\t7\t8\t9\t10"), "cell 1 \"1.5\""},
        {Table("+-1\t2\t3\t4\t5\t6\t7\t8\t9\t10"), "cell 1 \"+-1\""},
        {Table("1 2\t2\t3\t4\t5\t6\t7\t8\t9\t10"), "cell 1 \"1 2\""},
    };
    for (const BadCase& c : cases) {
        try {
            CostAndProfit::Parse(c.text, "cost_and_profit");
            ADD_FAILURE() << c.message;
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("\"cost_and_profit\""), std::string::npos);
        }
    }
}

} // namespace

/*
 * Checks the message popup's queue without any scene: Show() fills the popup when it is free and
 * otherwise lines the message up, and Close() moves on to the next one and runs the closed
 * message's callback, if it has one.
 */
#include "ui/MessagePopup.h"

#include <gtest/gtest.h>

namespace {

using Keldrin::MessagePopup;

TEST(MessagePopupTest, MessagesWaitTheirTurn) {
    MessagePopup popup;
    std::vector<std::string> closed;
    popup.Show("A", "first", [&] { closed.push_back("A"); });
    popup.Show("", "second");
    popup.Show("C", "third", [&] { closed.push_back("C"); });
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.Title(), "A");
    EXPECT_EQ(popup.Waiting(), 2u);
    popup.Close();
    EXPECT_EQ(closed, (std::vector<std::string>{"A"}));
    EXPECT_EQ(popup.Title(), "");
    EXPECT_EQ(popup.Message(), "second");
    popup.Close();
    EXPECT_EQ(popup.Message(), "third");
    popup.Close();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(closed, (std::vector<std::string>{"A", "C"}));
    // Closing with nothing on screen does nothing; in particular the last callback does not run
    // again.
    popup.Close();
    EXPECT_EQ(closed.size(), 2u);
}

TEST(MessagePopupTest, CloseActionMayShowAnother) {
    MessagePopup popup;
    std::string shownWhenClosed;
    popup.Show("A", "a", [&] {
        shownWhenClosed = popup.Title();
        popup.Show("B", "b");
    });
    popup.Show("C", "c");
    popup.Close();
    // The waiting message is filled in before the closed one's callback runs, which queues B.
    EXPECT_EQ(shownWhenClosed, "C");
    EXPECT_EQ(popup.Title(), "C");
    EXPECT_TRUE(popup.IsShown());
    // C was waiting before A's callback queued B, so B comes last.
    popup.Close();
    EXPECT_EQ(popup.Title(), "B");
    popup.Close();
    EXPECT_FALSE(popup.IsShown());
}

} // namespace

/*
 * Checks the message log: how many messages it keeps, and how it calls its listeners. The harder
 * cases have listeners that subscribe, unsubscribe or log while a message is being delivered, so
 * delivery must not depend on the listener list or the stored messages staying unchanged.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dw {
namespace {

TEST(LogTest, KeepsTheNewestMessagesOnly) {
    Log log(3);
    for (int i = 0; i < 5; ++i)
        log.Infof("message {}", i);
    // With room for three, messages 0 and 1 are pushed out and 2 to 4 remain. Contains matches
    // part of a text, as "sage 4" shows.
    ASSERT_EQ(log.Messages().size(), 3u);
    EXPECT_EQ(log.Messages().front().text, "message 2");
    EXPECT_FALSE(log.Contains("message 1"));
    EXPECT_TRUE(log.Contains("sage 4"));
}

TEST(LogTest, ListenersSeeEveryMessageWithItsLevel) {
    Log log;
    std::vector<std::pair<LogLevel, std::string>> seen;
    log.Subscribe([&](const LogMessage& m) { seen.emplace_back(m.level, m.text); });
    log.Info("a");
    log.Warningf("b {}", 2);
    log.Error("c");
    EXPECT_EQ(seen,
              (std::vector<std::pair<LogLevel, std::string>>{
                  {LogLevel::Info, "a"}, {LogLevel::Warning, "b 2"}, {LogLevel::Error, "c"}}));
}

TEST(LogTest, ListenerMayUnsubscribeItselfOrOthersDuringACall) {
    Log log;
    std::vector<std::string> calls;
    // Declared before the listeners because the first one captures these ids by reference; they
    // are filled in by the time a message is logged.
    int first = 0, second = 0, third = 0;
    first = log.Subscribe([&](const LogMessage&) {
        calls.push_back("first");
        log.Unsubscribe(first);
        log.Unsubscribe(second);  // not yet called for this message: must not be
    });
    second = log.Subscribe([&](const LogMessage&) { calls.push_back("second"); });
    third = log.Subscribe([&](const LogMessage&) {
        calls.push_back("third");
        log.Subscribe(
            [&](const LogMessage&) { calls.push_back("late"); });  // from the next message on
    });
    log.Info("one");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    // Without this the third listener would run again and add yet another one.
    log.Unsubscribe(third);
    log.Info("two");
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    log.Unsubscribe(12345);  // unknown ids are ignored
}

TEST(LogTest, ListenerThatLogsSeesAStableMessage) {
    // With room for one message, a listener's own message evicts the one being delivered.
    Log log(1);
    std::vector<std::string> seenByLast;
    bool inner = false;
    log.Subscribe([&](const LogMessage&) {
        // The flag is set before the inner call, so the nested delivery finds it true and does not
        // log again without end.
        if (!std::exchange(inner, true)) log.Info("reply that is long enough to need the heap");
    });
    log.Subscribe([&](const LogMessage& m) { seenByLast.push_back(m.text); });
    // Both texts are too long for a string's inline buffer, so a reference to an evicted message
    // would point at freed memory.
    log.Info("original message, also long enough to need the heap");
    // The reply comes first because its delivery runs to the end inside the first listener, before
    // the original message reaches the last one.
    EXPECT_EQ(seenByLast,
              (std::vector<std::string>{"reply that is long enough to need the heap",
                                        "original message, also long enough to need the heap"}));
}

TEST(LogTest, KeepingNothingStillRaisesTheEvent) {
    Log log(0);
    int calls = 0;
    log.Subscribe([&](const LogMessage& m) { calls += m.text == "x"; });
    log.Info("x");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace
}  // namespace dw

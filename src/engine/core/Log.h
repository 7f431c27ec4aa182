#pragma once
// The engine log: keeps recent messages and raises an event for each new one,
// so the on-screen log and tests can follow what the game reports.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace dw {

enum class LogLevel { Info, Warning, Error };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    /// `keep` bounds how many messages are remembered (oldest dropped first).
    explicit Log(std::size_t keep = 512) : keep_(keep) {}

    void Write(LogLevel level, std::string text);
    void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

    template <typename... Args>
    void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    /// Returns an id for Unsubscribe. Listeners may unsubscribe while being called.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

    /// Echo messages to standard error (on by default in the app, off in tests).
    void SetEcho(bool echo) { echo_ = echo; }

    const std::deque<LogMessage>& Messages() const { return messages_; }
    /// True when a kept message contains `fragment`.
    bool Contains(const std::string& fragment) const;
    void Clear() { messages_.clear(); }

private:
    std::size_t keep_;
    bool echo_ = false;
    std::deque<LogMessage> messages_;
    int nextId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace dw

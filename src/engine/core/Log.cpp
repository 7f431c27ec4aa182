#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace dw {

void Log::Write(LogLevel level, std::string text) {
    if (echo_) {
        const char* tag = level == LogLevel::Error     ? "error"
                          : level == LogLevel::Warning ? "warning"
                                                       : "info";
        std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    }
    // Listeners get their own copy: one may log in turn and evict this message from the
    // kept ones. They are called from a copy of the list so that they may (un)subscribe.
    const LogMessage msg{level, std::move(text)};
    if (keep_ > 0) {
        messages_.push_back(msg);
        if (messages_.size() > keep_) messages_.pop_front();
    }
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) {
        bool stillSubscribed = std::any_of(listeners_.begin(), listeners_.end(),
                                           [id = id](const auto& l) { return l.first == id; });
        if (stillSubscribed) fn(msg);
    }
}

int Log::Subscribe(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Log::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool Log::Contains(const std::string& fragment) const {
    return std::any_of(messages_.begin(), messages_.end(), [&](const LogMessage& m) {
        return m.text.find(fragment) != std::string::npos;
    });
}

}  // namespace dw

// A bound on a step of a test that could hang: a loop that never ends then
// fails the test at once, with what was running, instead of at CTest's timeout.
#pragma once

#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// Far beyond what any bounded step takes, even in a sanitizer build on a busy
// machine; it only ends a step that would never end.
inline constexpr std::chrono::seconds tStepBound{10};

// While the object lives, a watchdog thread waits; when the bound passes
// first, it prints "FAIL!" with the test function and sWhat and ends the
// program with status 1 (the hung thread cannot be made to return).
class TBound {
public:
    explicit TBound(std::string sWhat, std::chrono::seconds tLimit = tStepBound)
        : sMessage(Describe(std::move(sWhat), tLimit)),
          watchdog([this, tLimit] { watch(tLimit); }) {}
    ~TBound() {
        {
            const std::lock_guard lock(mutex);
            bDone = true;
        }
        cvDone.notify_one();
        watchdog.join();
    }
    TBound(const TBound&) = delete;
    TBound& operator=(const TBound&) = delete;

private:
    static std::string Describe(std::string sWhat, std::chrono::seconds tLimit) {
        std::string s = "FAIL!  : ";
        if (const char* sFunction = QTest::currentTestFunction()) {
            const std::string sApp = QTest::currentAppName();
            s += sApp.substr(sApp.find_last_of('/') + 1) + "::" + sFunction;
            if (const char* sTag = QTest::currentDataTag(); sTag && *sTag)
                s += std::string("(") + sTag + ")";
            s += ": ";
        }
        return s + sWhat + " did not return within " + std::to_string(tLimit.count()) +
               " s (endless loop?)\n";
    }
    void watch(std::chrono::seconds tLimit) {
        std::unique_lock lock(mutex);
        if (cvDone.wait_for(lock, tLimit, [this] { return bDone; }))
            return;
        std::fflush(stdout);
        std::fputs(sMessage.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }

    const std::string sMessage;
    std::mutex mutex;
    std::condition_variable cvDone;
    bool bDone = false;
    std::thread watchdog; // last: it starts once the fields above exist
};

// Runs fn() under a TBound named sWhat and returns its result.
template <class F> decltype(auto) Bounded(std::string sWhat, F&& fn) {
    const TBound bound(std::move(sWhat));
    return std::forward<F>(fn)();
}

#pragma once
// A host for tests: remembers every call, optionally fails them, and puts the desktop host back when
// it goes out of scope.
#include "platform/host/HostActivity.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace hl::test {

class RecordingHost : public HostActivity {
  public:
    struct Entry {
        std::string method;
        bool isStatic;
        std::vector<std::string> args;
    };
    std::vector<Entry> calls;
    bool fail = false;

    void Call(const std::string& method, const std::vector<std::string>& args) override {
        Record(method, false, args);
    }
    void CallStatic(const std::string& method, const std::vector<std::string>& args) override {
        Record(method, true, args);
    }

  private:
    void Record(const std::string& method, bool isStatic, const std::vector<std::string>& args) {
        if (fail) throw std::runtime_error("activity not found");
        calls.push_back({method, isStatic, args});
    }
};

// Installs a RecordingHost for the scope.
class ScopedRecordingHost {
  public:
    ScopedRecordingHost() {
        auto host = std::make_unique<RecordingHost>();
        host_ = host.get();
        HostActivity::Set(std::move(host));
    }
    ~ScopedRecordingHost() { HostActivity::Set(nullptr); }
    ScopedRecordingHost(const ScopedRecordingHost&) = delete;
    ScopedRecordingHost& operator=(const ScopedRecordingHost&) = delete;
    RecordingHost& operator*() { return *host_; }
    RecordingHost* operator->() { return host_; }

  private:
    RecordingHost* host_;
};

}  // namespace hl::test

#pragma once
// A component the host can call by object name and method name with one text argument.
#include <string>

namespace hl {

class HostMessageReceiver {
  public:
    virtual ~HostMessageReceiver() = default;
    // True when the method is one of this receiver's.
    virtual bool ReceiveHostMessage(const std::string& method, const std::string& arg) = 0;
};

}  // namespace hl

#pragma once
// The host's way back into the game: a call to a method of a named root object, with one text argument,
// delivered to the object's HostMessageReceiver components. A call nobody takes is logged, never fatal.
#include <string>

namespace hl {

class HostMessenger {
  public:
    // True when some component of an active root object named `objectName` took the call.
    static bool Send(const std::string& objectName, const std::string& method, const std::string& arg);
};

}  // namespace hl

#pragma once
// A plain process-wide object made by its constructor on the first read of Instance() and kept until the
// process ends (the save data, the tables). Main thread only: the lazy creation is not guarded.
//
// A type may refuse to be kept by offering `bool IsLoaded() const`: an object that reports false after
// construction (a table whose file failed to load) is not stored, so the next read builds it again. That
// read still returns a usable object: an empty stand-in, shared by every failed read of the type.
#include <memory>

namespace hl {

template <typename T>
class SingletonBase {
  public:
    static T& Instance() {
        if (instance_) return *instance_;
        auto made = std::make_unique<T>();
        if (!Keeps(*made)) {
            if (!standIn_) standIn_ = std::move(made);
            return *standIn_;
        }
        instance_ = std::move(made);
        return *instance_;
    }

    static bool HasInstance() { return instance_ != nullptr; }

    // For tests: forget the object, so the next read builds a fresh one.
    static void ResetInstance() {
        instance_.reset();
        standIn_.reset();
    }

  protected:
    SingletonBase() = default;

  private:
    static bool Keeps(const T& made) {
        if constexpr (requires { made.IsLoaded(); }) {
            return made.IsLoaded();
        } else {
            return true;
        }
    }

    static inline std::unique_ptr<T> instance_;
    static inline std::unique_ptr<T> standIn_;
};

}  // namespace hl

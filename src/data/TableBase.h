#pragma once
// What a table class derives from: a lazily made singleton that loads its own resource in its
// constructor. A new table is a few lines:
//
//   class HitData : public TableBase<HitData> {
//     public:
//       HitData() : TableBase("Data/HitData") {}
//       int GetHitCount(int id) const { return GetInt("HitCount", id); }
//   };
//
// A table whose load failed is not kept: Instance() then hands out an empty stand-in and the next read
// tries the load again.
#include <string>
#include <utility>

#include "data/IData.h"
#include "data/SingletonBase.h"

namespace hl {

template <typename T>
class TableBase : public IData, public SingletonBase<T> {
  public:
    // Loads the table's resource again, replacing its content (a failed reload keeps the old content).
    bool RefreshData() { return InitData(path_); }
    const std::string& GetPath() const { return path_; }

  protected:
    explicit TableBase(std::string path) : path_(std::move(path)) { InitData(path_); }

  private:
    std::string path_;
};

}  // namespace hl

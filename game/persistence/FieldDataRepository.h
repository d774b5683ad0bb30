#pragma once
// The stored fields of one record: the root object of every save file.
//
// It is a view over the object graph itself, so that reading, applying and writing never copy
// the values: `Fields()` lists the entries; DataManager<T> builds and applies repositories.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/Nrbf.h"
#include "game/persistence/FieldData.h"

namespace DataManagement {

// A file whose root is not of the type asked for.
class CastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FieldDataRepository {
 public:
  static constexpr const char* kTypeName = "DataManagement.FieldDataRepository";

  // An empty repository without Fields: what a failed read leaves.
  FieldDataRepository() = default;
  // Throws CastError when the graph's root is not a FieldDataRepository.
  explicit FieldDataRepository(af::nrbf::Graph graph);

  // Full name of the record type the entries were taken from ("" when not known).
  std::string ObjectType() const;
  bool HasFields() const;
  std::vector<FieldData> Fields() const;

  const af::nrbf::Graph& graph() const;
  bool empty() const { return !graph_; }

  // Logs "Type " and the ObjectType, and returns the Base64 text of the graph.
  std::string ToString() const;
  static FieldDataRepository FromString(const std::string& s);

 private:
  std::shared_ptr<const af::nrbf::Graph> graph_;
};

}  // namespace DataManagement

#pragma once
// One stored field: its name, its declared type and its value when it was collected.
#include <memory>
#include <string>

#include "engine/serialization/Nrbf.h"

namespace DataManagement {

struct FieldData {
  std::string FieldName;  // case-sensitive, as declared
  std::string FieldType;  // full name of the declared type; written for information only
  // Booleans, numbers and enums as boxed primitives; strings, lists and records as objects of
  // `graph`; an unset reference as null.
  af::nrbf::Value Value;
  std::shared_ptr<const af::nrbf::Graph> graph;
  uint32_t object = 0;  // this entry's own object in `graph`

  // The Base64 text of this entry alone as a graph.
  std::string ToString() const;
  static FieldData FromString(const std::string& s);
};

}  // namespace DataManagement

#pragma once
// Prints a graph the way .NET sees the objects it deserializes from it (the listing format of
// tests/data/nrbf/expected/*.objects.txt): reference objects numbered #1, #2, ... in the order
// they are first printed, value types, strings, boxed primitives, enums and System.Type values
// shown as values, lists and dictionaries by their items.
//
// The stream cannot tell a boxed struct from a class, nor an enum member's name: the caller
// names its value types and enum members.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/serialization/Nrbf.h"

struct DotNetTypes {
  std::set<std::string> valueTypes;
  std::map<std::string, std::map<int64_t, std::string>> enums;
};

std::string DotNetView(const af::nrbf::Graph& g, const DotNetTypes& types);

// Rewrites every Single and Double value of a listing in one canonical form, so that listings
// from two number formatters compare equal when the numbers do.
std::string CanonicalNumbers(const std::string& listing);

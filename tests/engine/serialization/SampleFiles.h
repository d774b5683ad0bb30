/*
 * Lists the sample files by name and loads them as raw bytes; the names serve both as test
 * parameters and as arguments to Sample.
 */
#pragma once
// The BinaryFormatter sample files of tests/data/nrbf (see its README).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline const std::vector<std::string>& SampleFiles() {
  static const std::vector<std::string> files = {
      "mono_arrays.bin",
      "mono_boxed_object_fields.bin",
      "mono_dictionary.bin",
      "mono_foreign_assembly.bin",
      "mono_graph_refs.bin",
      "mono_lists.bin",
      "mono_multidim_arrays.bin",
      "mono_primitives.bin",
      "mono_root_boxed_int.bin",
      "mono_root_enum.bin",
      "mono_root_list_int.bin",
      "mono_root_object_array.bin",
      "mono_struct_array.bin",
      "mono_struct_array_first_null.bin",
      "mono_type_fields.bin",
      "tvarney_binary_arrays.dat",
      "tvarney_empty_string.dat",
      "tvarney_game_data.dat",
      "tvarney_primitive_arrays.dat",
      "tvarney_primitives.dat",
      "tvarney_string_array.dat",
  };
  return files;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  // A file that cannot be opened gives an empty vector rather than an error, so a caller has to
  // check for emptiness.
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), {});
}

inline std::vector<uint8_t> Sample(const std::string& name) {
  // The path is relative, so tests must run from the directory that holds tests/data.
  return ReadBytes("tests/data/nrbf/" + name);
}

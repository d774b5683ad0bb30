#pragma once
// All file and encoding work of the save store. Files live in the persistent data folder;
// nothing goes to a key-value preference store, whatever the ...Preferences names suggest.
//
// Saving writes a temporary file beside the target, flushes it to disk and renames it over
// the target, so a crash or power loss during a save leaves the previous file whole.
#include <cstddef>
#include <string>

#include "engine/serialization/Nrbf.h"
#include "game/persistence/FieldData.h"
#include "game/persistence/FieldDataRepository.h"

namespace DataManagement {

class BinarySerializer {
 public:
  // The largest file the store reads or writes. The player record takes about 12 KB and grows
  // by a few bytes per level and feature: 1 MB is room for 80 times that, and keeps what any
  // file, broken or hostile, makes the game allocate while loading to about a hundred MB.
  static constexpr size_t kMaxFileSize = size_t{1} << 20;

  // The folder, "//", the file name (the doubled separator names the same file).
  static std::string GetFullPath(const std::string& filename);
  static std::string GetFullPath(const std::string& filename, const std::string& file_extention);
  static bool FileExists(const std::string& filename);
  static void Delete(const std::string& filename);

  // An encoding error (and a graph above kMaxFileSize, which could not be read back) is
  // logged ("BinarySerialize failed: ...") and the file is left as it was: false. An I/O error
  // is thrown (std::system_error) with the previous file left whole.
  static bool BinarySerialize(const std::string& filename, const FieldDataRepository& data);
  static bool BinarySerialize(const std::string& filename, const FieldData& data);
  static bool BinarySerialize(const std::string& filename, const af::nrbf::Graph& data);
  static std::string SerializeToString(const FieldDataRepository& obj);
  static std::string SerializeToString(const FieldData& obj);

  // T is FieldDataRepository, FieldData or af::nrbf::Graph. A missing file or a format error
  // (logged as "BinaryDeserialize failed: ...") gives a fresh T; so does a file above
  // kMaxFileSize, which is not read. A root of another type throws CastError and an I/O error
  // std::system_error.
  template <class T>
  static T BinaryDeserialize(const std::string& filename);
  template <class T>
  static T BinaryDeserializeBase64(const std::string& server_data);
  template <class T>
  static T LoadPreferences(const std::string& pref_name) {
    return BinaryDeserialize<T>(pref_name);
  }
  template <class T>
  static T LoadPreferencesBase64(const std::string& pref_name) {
    return BinaryDeserializeBase64<T>(pref_name);
  }
  template <class T>
  static void SavePreferences(const std::string& name, const T& obj) {
    BinarySerialize(name, obj);
  }

  // Moves an unreadable file aside as "<name>.corrupt.<UTC time>" so that it can still be
  // rescued by hand; returns the new full path ("" when there was no file).
  static std::string MoveAside(const std::string& filename);
  // Replaces a file's content through a temporary file, flushed before the rename. A link is
  // written through to the file it names; anything but a regular file there (a folder, a
  // device, a pipe) is refused with std::system_error and left as it is.
  static void WriteFileAtomically(const std::string& fullPath, const void* data, size_t size);
  // Where a write to `fullPath` goes: the file at the end of its links.
  static std::string WriteTarget(const std::string& fullPath);
};

}  // namespace DataManagement

/*
 * Turns save records into bytes and back, and moves those bytes to and from files in the
 * persistent data folder. Saving goes through Encode, which checks the size, and then
 * WriteFileAtomically. Loading goes through ReadFile or Base64 into Decode, and FromGraph then
 * builds the requested type. Encoding and format errors are logged and come back as false, an
 * empty string or a fresh object, while file errors are thrown.
 */
#include "game/persistence/BinarySerializer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/serialization/Base64.h"

namespace DataManagement {

namespace fs = std::filesystem;
using af::nrbf::Graph;

namespace {

// The default argument reads errno at the call. A caller that must close or unlink first saves
// errno and passes it, since those calls may overwrite it.
[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int err = errno) {
  throw std::system_error(err, std::generic_category(), what + " " + path);
}

// write may take only part of the buffer: if 60 of 100 bytes go out, p moves on by 60 and 40
// remain. A call interrupted by a signal is repeated.
void WriteAll(int fd, const uint8_t* p, size_t n, const std::string& path) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      ThrowIo("cannot write", path);
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

// The graph of a FieldData entry: the entry itself as the root.
Graph EntryGraph(const FieldData& d) {
  if (!d.graph) throw af::nrbf::EncodeError("the entry has no graph");
  // Copied so that the root can change without touching the graph the entry shares.
  Graph g = *d.graph;
  g.root = af::nrbf::Value::Ref(d.object);
  return g;
}

// `out` may be filled even when the result is false, as with an oversized graph, so callers use it
// only after true.
bool Encode(const Graph& g, std::vector<uint8_t>& out) {
  try {
    out = af::nrbf::Write(g);
  } catch (const af::nrbf::EncodeError& e) {
    af::log::Error("BinarySerialize failed: {}", e.what());
    return false;
  }
  // Written, it would be refused as unreadable at the next start: keep the previous file.
  if (out.size() > BinarySerializer::kMaxFileSize) {
    af::log::Error(
        "BinarySerialize failed: the graph takes {} bytes, more than the {} a save "
        "file may hold",
        out.size(), BinarySerializer::kMaxFileSize);
    return false;
  }
  return true;
}

// The file's bytes, or nothing when it holds more than kMaxFileSize (read no further).
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) ThrowIo("cannot open", path);
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Kept before close, which may change errno.
      const int err = errno;
      ::close(fd);
      ThrowIo("cannot read", path, err);
    }
    if (n == 0) break;
    // Tested before the insert, so the vector never exceeds the limit: a file of exactly 1,048,576
    // bytes is accepted, one byte more gives nullopt.
    if (bytes.size() + static_cast<size_t>(n) > BinarySerializer::kMaxFileSize) {
      ::close(fd);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

// Has no general body, so a T without a specialisation below does not build.
template <class T>
T FromGraph(Graph g);

template <>
Graph FromGraph<Graph>(Graph g) {
  return g;
}

template <>
FieldDataRepository FromGraph<FieldDataRepository>(Graph g) {
  return FieldDataRepository(std::move(g));
}

template <>
FieldData FromGraph<FieldData>(Graph g) {
  if (g.ClassName(g.root) != "DataManagement.FieldData")
    throw CastError("the root object is not a DataManagement.FieldData");
  // A one-entry repository graph is the simplest owner of the entry's objects.
  FieldData d;
  // The objects move into shared ownership before anything refers to them; d.object is an index
  // that means something only together with this graph.
  const auto shared = std::make_shared<const Graph>(std::move(g));
  const Graph& sg = *shared;
  const auto& o = sg.object(sg.root);
  // A missing member, or one that is not a string, leaves the field at its default; only the
  // root's class is grounds for refusal.
  if (const auto* n = sg.Member(o, "FieldName");
      n && n->isObject() && sg.object(*n).kind == af::nrbf::Object::Kind::String)
    d.FieldName = sg.text(sg.object(*n));
  // FieldType is an object of its own, and the type's full name is the string in its Data member.
  if (const auto* t = sg.Member(o, "FieldType"))
    if (const auto* h = sg.ClassObject(*t))
      if (const auto* data = sg.Member(*h, "Data");
          data && data->isObject() && sg.object(*data).kind == af::nrbf::Object::Kind::String)
        d.FieldType = sg.text(sg.object(*data));
  if (const auto* v = sg.Member(o, "Value")) d.Value = *v;
  // EntryGraph makes this index the root again, so a loaded entry can be saved back.
  d.object = sg.root.index;
  d.graph = shared;
  return d;
}

template <class T>
T Decode(std::span<const uint8_t> bytes) {
  Graph g;
  try {
    g = af::nrbf::Read(bytes);
  } catch (const af::nrbf::FormatError& e) {
    af::log::Error("BinaryDeserialize failed: {}", e.what());
    return T();
  }
  // A CastError from here is not caught, so callers can tell a wrong root from unreadable bytes,
  // which give a fresh T.
  return FromGraph<T>(std::move(g));
}

}  // namespace

std::string BinarySerializer::GetFullPath(const std::string& filename) {
  return af::Paths::PersistentDataPath() + "//" + filename;
}

// The dot is added here, so the extension is passed without one: "a" and "gd" end in "a.gd".
std::string BinarySerializer::GetFullPath(const std::string& filename,
                                          const std::string& file_extention) {
  return af::Paths::PersistentDataPath() + "//" + filename + "." + file_extention;
}

// A folder, or a path that cannot be queried, counts as absent; a link to a regular file counts as
// present.
bool BinarySerializer::FileExists(const std::string& filename) {
  std::error_code ec;
  return fs::is_regular_file(GetFullPath(filename), ec);
}

// A missing file is no error, since remove then leaves ec clear. A link is removed itself, not the
// file it names.
void BinarySerializer::Delete(const std::string& filename) {
  std::error_code ec;
  fs::remove(GetFullPath(filename), ec);
  if (ec) throw std::system_error(ec, "cannot delete " + GetFullPath(filename));
}

std::string BinarySerializer::WriteTarget(const std::string& path) {
  // A link is written through, so that a save kept elsewhere by a link stays there; the
  // temporary file goes beside the file itself, for the rename to stay on one file system.
  std::string target = path;
  std::error_code ec;
  for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    // Forty links are followed and the next one throws, so links that form a circle cannot loop
    // forever.
    if (hops == 40) ThrowIo("cannot follow the links to", path, ELOOP);
    const fs::path link = fs::read_symlink(target, ec);
    if (ec) ThrowIo("cannot read the link", target, ec.value());
    // A relative link starts from the folder that holds it: /a/b/save pointing to ../c/save
    // becomes /a/b/../c/save.
    target = (link.is_absolute() ? link : fs::path(target).parent_path() / link).string();
  }
  // A file that does not exist yet passes both checks, so a first save works, also through a link
  // whose target is still missing.
  const auto status = fs::status(target, ec);
  if (fs::is_directory(status)) ThrowIo("cannot replace", target, EISDIR);
  if (fs::exists(status) && !fs::is_regular_file(status))  // a device or a pipe stays as it is
    throw std::system_error(std::make_error_code(std::errc::operation_not_permitted),
                            "cannot replace " + target + ", which is not a regular file");
  return target;
}

void BinarySerializer::WriteFileAtomically(const std::string& fullPath, const void* data,
                                           size_t size) {
  const std::string path = WriteTarget(fullPath);
  const std::string tmp = path + ".tmp";
  // A temporary file left by an interrupted save is emptied and used again.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowIo("cannot create", tmp);
  try {
    WriteAll(fd, static_cast<const uint8_t*>(data), size, tmp);
    // Must come before the rename; otherwise a power loss could leave the final name on data that
    // never reached the disk.
    if (::fsync(fd) != 0) ThrowIo("cannot flush", tmp);
  } catch (...) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  // Closing can report a late write error, and the old file must then stay. It sits outside the
  // try so that the descriptor is not closed twice.
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    ThrowIo("cannot close", tmp, err);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmp.c_str());
    ThrowIo("cannot replace", path, err);
  }
  // The rename itself must reach the disk too.
  const std::string dir = fs::path(path).parent_path().string();
  // A bare file name has an empty parent path, which means the current folder. Failures are
  // ignored here because the new file is already in place.
  const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// Encoding finishes in memory before any file is touched, so false means the disk is unchanged.
// The other two overloads end here.
bool BinarySerializer::BinarySerialize(const std::string& filename, const Graph& data) {
  std::vector<uint8_t> bytes;
  if (!Encode(data, bytes)) return false;
  WriteFileAtomically(GetFullPath(filename), bytes.data(), bytes.size());
  return true;
}

bool BinarySerializer::BinarySerialize(const std::string& filename,
                                       const FieldDataRepository& data) {
  return BinarySerialize(filename, data.graph());
}

bool BinarySerializer::BinarySerialize(const std::string& filename, const FieldData& data) {
  Graph g;
  // EntryGraph throws for an entry without a graph, and Encode's own catch does not cover that.
  try {
    g = EntryGraph(data);
  } catch (const af::nrbf::EncodeError& e) {
    af::log::Error("BinarySerialize failed: {}", e.what());
    return false;
  }
  return BinarySerialize(filename, g);
}

// An empty string means the encoding failed; Encode has already logged why.
std::string BinarySerializer::SerializeToString(const FieldDataRepository& obj) {
  std::vector<uint8_t> bytes;
  return Encode(obj.graph(), bytes) ? af::base64::Encode(bytes) : std::string();
}

std::string BinarySerializer::SerializeToString(const FieldData& obj) {
  std::vector<uint8_t> bytes;
  try {
    if (!Encode(EntryGraph(obj), bytes)) return {};
  } catch (const af::nrbf::EncodeError& e) {
    af::log::Error("BinarySerialize failed: {}", e.what());
    return {};
  }
  return af::base64::Encode(bytes);
}

template <class T>
T BinarySerializer::BinaryDeserialize(const std::string& filename) {
  const std::string path = GetFullPath(filename);
  std::error_code ec;
  if (!fs::exists(path, ec)) return T();
  const auto bytes = ReadFile(path);
  // ReadFile throws on read errors, so no value means only that the file is too large. An empty
  // file still goes to Decode.
  if (!bytes) {
    af::log::Error("BinaryDeserialize failed: {} holds more than the {} bytes a save file may hold",
                   path, kMaxFileSize);
    return T();
  }
  return Decode<T>(*bytes);
}

template <class T>
T BinarySerializer::BinaryDeserializeBase64(const std::string& server_data) {
  const auto bytes = af::base64::Decode(server_data);
  if (!bytes) {
    af::log::Error("BinaryDeserialize failed: the text is not Base64");
    return T();
  }
  // Measured on the decoded bytes, as the Base64 text is about a third longer.
  if (bytes->size() > kMaxFileSize) {
    af::log::Error(
        "BinaryDeserialize failed: the text holds more than the {} bytes a save file "
        "may hold",
        kMaxFileSize);
    return T();
  }
  return Decode<T>(*bytes);
}

// The template bodies are in this file, so each T used elsewhere must be instantiated here or
// linking fails.
template FieldDataRepository BinarySerializer::BinaryDeserialize<FieldDataRepository>(
    const std::string&);
template FieldData BinarySerializer::BinaryDeserialize<FieldData>(const std::string&);
template Graph BinarySerializer::BinaryDeserialize<Graph>(const std::string&);
template FieldDataRepository BinarySerializer::BinaryDeserializeBase64<FieldDataRepository>(
    const std::string&);
template FieldData BinarySerializer::BinaryDeserializeBase64<FieldData>(const std::string&);
template Graph BinarySerializer::BinaryDeserializeBase64<Graph>(const std::string&);

// The file keeps its folder and only changes its name, which frees the old path for the fresh
// record DataManager saves next.
std::string BinarySerializer::MoveAside(const std::string& filename) {
  const std::string path = GetFullPath(filename);
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  // The stamp is only as fine as a second; a second rescue within it finds the name taken and gets
  // "-2", then "-3".
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  std::string target = path + ".corrupt." + stamp;
  // Never overwrite an earlier rescue copy.
  for (int n = 2; fs::exists(target, ec); ++n)
    target = path + ".corrupt." + stamp + "-" + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) throw std::system_error(ec, "cannot move " + path + " aside");
  return target;
}

}  // namespace DataManagement

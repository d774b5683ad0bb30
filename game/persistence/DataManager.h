#pragma once
// The save store: one instance of each persisted record type, in memory and in one file.
//
//   struct PDM : DataManager<PDM> { static constexpr const char* kStoredTypeName = ...; ... };
//   DataManager<PDM>::Data().coins += 5;
//   DataManager<PDM>::Save();
//
// The record is loaded on the first read of Data(). A file that cannot be read is moved aside
// ("<name>.corrupt.<time>"), and a fresh record, with what could be applied, is saved at once.
// A save that cannot be written is logged and the game goes on; the previous file stays whole.
//
// A record may mend stored values it cannot use in `void CheckStoredValues()`, called after
// every apply (also one that stopped early).
#include <functional>
#include <memory>
#include <string>

#include "game/persistence/BinarySerializer.h"
#include "game/persistence/FieldCodec.h"
#include "game/persistence/FieldDataRepository.h"
#include "game/persistence/StoredRecord.h"

namespace DataManagement {

namespace detail {
// Logs the failed load and its cause, and moves the unreadable file aside.
void ReportUnreadable(const std::string& dataPath, const char* cause);
// Logs a save that could not be written ("BinarySerialize failed: ..."), once for each new
// cause: a failing disk fails every save moment the same way.
void ReportUnsaved(const std::string& dataPath, const char* cause);
// After failed saves, logs that saving works again.
void ReportSaved(const std::string& dataPath);
// As after a restart: the next failure is logged again.
void ForgetFailure(const std::string& dataPath);
}  // namespace detail

template <class T>
class DataManager {
 public:
  static T& Data() {
    if (!m_Data) {
      T d = GetData();
      m_Data = std::make_unique<T>(std::move(d));
    }
    return *m_Data;
  }

  static std::string DataPath() {
    return dataPathPrefix + "pl_data_" + std::string(T::kStoredTypeName) + ".gd";
  }
  static constexpr bool IsTestBuild() { return false; }

  // A freshly constructed T, filled from the file when there is one.
  static T GetData() {
    T fresh;
    const std::string path = DataPath();
    if (!BinarySerializer::FileExists(path)) return fresh;
    try {
      const auto repository = BinarySerializer::LoadPreferences<FieldDataRepository>(path);
      SetFieldsData(fresh, repository);
      return fresh;
    } catch (const std::exception& e) {
      detail::ReportUnreadable(path, e.what());
      Clear();
      *m_Data = std::move(fresh);  // with the entries applied before the failure
      Save();  // in a folder that cannot be written this fails, is logged, and the file stays
      return *m_Data;
    }
  }

  static void Load() {
    T d = GetData();
    m_Data = std::make_unique<T>(std::move(d));
  }
  // Every save moment calls this; a failure to write must not end the game.
  static void Save() {
    if (beforeSave) beforeSave(Data());
    try {
      std::unique_ptr<T> copy;
      if (beforeWrite) beforeWrite(*(copy = std::make_unique<T>(Data())));
      if (BinarySerializer::BinarySerialize(DataPath(), GetFieldsData(copy ? *copy : Data())))
        detail::ReportSaved(DataPath());
    } catch (const std::exception& e) {
      detail::ReportUnsaved(DataPath(), e.what());
    }
  }
  static bool Exists() { return BinarySerializer::FileExists(DataPath()); }
  static void Delete() {
    BinarySerializer::Delete(DataPath());
    Clear();
  }
  // A new record in memory; the file keeps the last saved state until the next Save().
  static void Clear() { m_Data = std::make_unique<T>(); }

  static FieldDataRepository GetFieldsData(const T& target) {
    T& t = const_cast<T&>(target);  // Fields() is one list for reading and writing
    return CollectFields(View(t), false);
  }
  static void SetFieldsData(T& target, const FieldDataRepository& repository) {
    try {
      ApplyFields(View(target), repository);
    } catch (...) {
      CheckStoredValues(target);  // what was applied before the failure is kept and saved
      throw;
    }
    CheckStoredValues(target);
  }
  // Run on the record before every save: a scene credits what is on its way to it (rewards in
  // flight), so that no save moment, a quit among them, loses them.
  inline static std::function<void(T&)> beforeSave;
  // Run on a copy of the record that is then written instead: what is on its way and will
  // land in the record later by itself (coins in flight) is in the file, and counted once.
  inline static std::function<void(T&)> beforeWrite;

  static void ChangeDataPathPrefix(std::string prefix) { dataPathPrefix = std::move(prefix); }
  // Forgets the instance in memory, so that the next Data() loads the file again, as after a
  // restart (tests and tools).
  static void Unload() {
    m_Data.reset();
    detail::ForgetFailure(DataPath());
  }

 private:
  static void CheckStoredValues(T& t) {
    if constexpr (requires { t.CheckStoredValues(); }) t.CheckStoredValues();
  }
  static RecordView View(T& t) { return {T::kStoredTypeName, &StoredTypeOf<T>().Slots(&t), &t}; }

  inline static std::string dataPathPrefix;
  inline static std::unique_ptr<T> m_Data;
};

}  // namespace DataManagement

#pragma once
// The key-value preference store: integer, float and string values by key, kept in one file of
// the data folder and written whole and atomically by Save(). A key holds one value of one kind;
// reading it as another kind gives the default. Every member may be called from any thread (the
// analytics client reads keys off the main thread).
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
 public:
  // Reads the file if it exists. A file that cannot be read or parsed is moved aside with a
  // timestamped name and the store comes from the backup of the last save, or starts empty when
  // that is unusable too (see StoredFile.h).
  explicit PreferenceStore(std::string filePath);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every value to the file unless it already holds them; false (logged) when the write
  // fails.
  bool Save();

  // Replaces every value with those of a preference file's text; false with the reason, the
  // values unchanged, when the text is not one. Save() writes ToText().
  bool LoadText(std::string_view text, std::string* error = nullptr);
  std::string ToText() const;

  const std::string& FilePath() const { return _filePath; }

 private:
  using Value = std::variant<int, float, std::string>;
  template <typename T>
  T Get(const std::string& key, T defaultValue) const;
  void Set(const std::string& key, Value value);
  void Load();

  std::string _filePath;
  mutable std::mutex _mutex;
  std::mutex _saveMutex;
  std::map<std::string, Value> _values;
};

}  // namespace engine

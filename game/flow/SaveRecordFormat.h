#pragma once
// The file form of the save records: one compact JSON object per file, UTF-8 with a byte-order
// mark, the written fields as keys in declaration order. Reading ignores unknown keys, keeps the
// defaults of missing ones, and treats save files as outside input: counts are clamped to be
// non-negative and a repeated key in a keyed list keeps its first entry. A value of the wrong kind
// makes the whole text unreadable.
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/SaveRecords.h"

namespace TolvekCore::Managers::SaveRecordFormat {

std::string Write(const CoreSaveData& record);
std::string Write(const UpgradeSaveData& record);
std::string Write(const StoreSaveData& record);
std::string Write(const ZoneSaveData& record);
std::string Write(const RemoteSaveData& record);

// Nothing when the text is not a readable record.
bool Read(std::string_view text, CoreSaveData& record);
bool Read(std::string_view text, UpgradeSaveData& record);
bool Read(std::string_view text, StoreSaveData& record);
bool Read(std::string_view text, ZoneSaveData& record);
bool Read(std::string_view text, RemoteSaveData& record);

template <typename T>
std::optional<T> Parse(std::string_view text) {
  T record;
  if (!Read(text, record)) return std::nullopt;
  return record;
}

}  // namespace TolvekCore::Managers::SaveRecordFormat

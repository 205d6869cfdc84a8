#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "game/state/save_data.h"

namespace engine::storage {
class Sha256;
}

namespace game {

// The save file's text: the public fields of SaveData in field order,
// pretty-printed with four spaces, exactly as nlohmann's dump(4) lays it out.
// A save writes two such texts that share the lock lists and the characters
// (the digest record's and the live one), so that part is made once:
// SharedSectionsText gives it, and SaveDataText takes the scalar fields from
// `data` and splices the sections in.
std::string SharedSectionsText(const SaveData& data);
std::string SaveDataText(const SaveData& data, const std::string& sharedSections);
std::string SaveDataText(const SaveData& data);
// The same texts laid out into `out` in place of what it held, so that a
// writer that keeps its buffers makes no large allocation per save.
void SharedSectionsTextInto(const SaveData& data, std::string& out);
void SaveDataTextInto(const SaveData& data, const std::string& sharedSections, std::string& out);

// A save's text and its digest made in parts, so that where there are no
// threads a frame gives them a slice of its time, and a large archive's save
// spreads over several frames. Whatever the parts, the text is the one
// SaveDataText lays out for the state with its digest set. The live text is
// laid out once and its shared sections digested as they come, between the
// digest record's own head and tail.
class SaveLayout {
 public:
  using Clock = std::chrono::steady_clock;
  // `state` (not changed meanwhile) and `text`, a buffer kept from save to
  // save, are used from the first part to the last.
  SaveLayout(const SaveData& state, std::string& text);
  ~SaveLayout();
  SaveLayout(const SaveLayout&) = delete;
  SaveLayout& operator=(const SaveLayout&) = delete;

  // Lays out and digests the next part (at least a few characters), going on
  // until `until` has passed; true once the text is complete.
  bool Continue(Clock::time_point until);
  // Once complete: the digest the text carries.
  const std::string& digest() const { return hex_; }
  const std::string& text() const { return text_; }
  int parts() const { return parts_; }

 private:
  const SaveData& state_;
  std::string& text_;
  std::unique_ptr<engine::storage::Sha256> digest_;
  size_t next_ = 0;      // the next character to lay out
  size_t digested_ = 0;  // the text up to here is in the digest
  std::string hex_;
  int parts_ = 0;
};

}  // namespace game

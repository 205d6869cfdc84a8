#pragma once
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Plain file helpers for setting up and inspecting test folders, kept apart
// from the code under test.
namespace storage_test {

inline void WriteRaw(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadRaw(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in `folder`, sorted.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Whether `name` is `prefix` followed by a UTC stamp yyyyMMddTHHmmssZ.
inline bool IsStampedName(std::string_view name, std::string_view prefix) {
  constexpr std::string_view kShape = "ddddddddTddddddZ";  // d: a digit
  if (name.size() != prefix.size() + kShape.size() || name.substr(0, prefix.size()) != prefix)
    return false;
  for (size_t i = 0; i < kShape.size(); ++i) {
    char c = name[prefix.size() + i];
    if (kShape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != kShape[i])
      return false;
  }
  return true;
}

}  // namespace storage_test

// The play-script parser: any text is read as commands or refused with a
// line number, never a crash.
#include "app/script_parser.h"

#include <string_view>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  app::ParsedScript script = app::ParseScript(text);
  if (script.errorLine < 0) fuzz::Fail("a refused script names no line");
  if (script.errorLine > 0 && script.error.empty()) fuzz::Fail("a refused script says no reason");
  for (const auto& numbered : script.commands) {
    if (numbered.line < 1) fuzz::Fail("a command without its line number");
    if (numbered.command.kind == app::ScriptCommand::Kind::Wait && !(numbered.command.seconds >= 0))
      fuzz::Fail("a wait of a negative or undefined time");
  }
  return 0;
}

// Reading a listing script in every code page, cutting its lines and
// parsing DIR's arguments: anything at all must read without harm, and a
// line never holds a line feed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cmd/CommandLine.h"
#include "cmd/DirArguments.h"
#include "cmd/ScriptReader.h"
#include "engine/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int pages[] = {dv::kOemCodePage, dv::kLatin1CodePage, dv::kAnsiCodePage, dv::kUtf8CodePage};
  int page = pages[size % 4];
  dv::cmd::ScriptReader reader(std::string(reinterpret_cast<const char*>(data), size));
  dv::Text line;
  int lines = 0;
  while (reader.next(page, line)) {
    if (line.find(u'\n') != dv::Text::npos) std::abort();
    if (++lines > 1 << 20) std::abort();
    dv::cmd::CommandLine command = dv::cmd::CommandLine::parse(line);
    dv::cmd::DirArguments args = dv::cmd::DirArguments::parse(command.arguments);
    for (const auto& path : args.paths)
      if (path.find(u'"') != dv::Text::npos) std::abort();  // quotes group and are dropped
  }
  return 0;
}

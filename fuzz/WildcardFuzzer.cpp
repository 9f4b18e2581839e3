// The DIR pattern matcher against a slow reference written from the rules:
// letter case ignored, "*" any run, "?" one character, a final "." for
// names without a dot, and "x.*" also matching what "x" matches.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cmd/WildcardPattern.h"

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool glob(const std::string& p, std::size_t i, const std::string& n, std::size_t j) {
  if (i == p.size()) return j == n.size();
  if (p[i] == '*') {
    for (std::size_t k = j; k <= n.size(); ++k)
      if (glob(p, i + 1, n, k)) return true;
    return false;
  }
  if (j == n.size()) return false;
  if (p[i] == '?' || lower(p[i]) == lower(n[j])) return glob(p, i + 1, n, j + 1);
  return false;
}

bool reference(std::string p, const std::string& n) {
  if (p.empty()) return true;  // no pattern: the whole folder
  if (!p.empty() && p.back() == '.' && p != "." && p.find_first_not_of('.') != std::string::npos) {
    p.pop_back();
    if (n.find('.') != std::string::npos) return false;
  }
  if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0 && glob(p.substr(0, p.size() - 2), 0, n, 0))
    return true;
  return glob(p, 0, n, 0);
}

std::string draw(FuzzedDataProvider& in, const char* alphabet, std::size_t max) {
  std::string s;
  std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, max);
  std::size_t size = std::char_traits<char>::length(alphabet);
  for (std::size_t k = 0; k < n; ++k) s.push_back(alphabet[in.ConsumeIntegralInRange<std::size_t>(0, size - 1)]);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // At most one dot in a pattern: that is where the rules are plain.
  static const char* suffixes[] = {"", ".", ".*", ".a?", ".*b"};
  std::string pattern = draw(in, "*?aAbB", 6) + suffixes[in.ConsumeIntegralInRange(0, 4)];
  std::string name = draw(in, ".aAbB", 8);
  if (name.empty() || name == "." || name == "..") return 0;
  dv::cmd::WildcardPattern compiled(dv::Text(pattern.begin(), pattern.end()));
  if (compiled.matches(name) != reference(pattern, name)) {
    std::fprintf(stderr, "pattern [%s] name [%s] matcher %d\n", pattern.c_str(), name.c_str(), compiled.matches(name));
    std::abort();
  }
  return 0;
}

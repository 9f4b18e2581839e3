#include "cmd/WildcardPattern.h"

#include <array>

#include "cmd/CaseFold.h"
#include "cmd/CodePoint.h"

namespace dv::cmd {

namespace {

bool onlyStars(const std::u32string& p) {
  return !p.empty() && p.find_first_not_of(U'*') == std::u32string::npos;
}

}  // namespace

WildcardPattern::WildcardPattern(TextView pattern) {
  for (char32_t c : codePointsOf(pattern)) main_.push_back(lowerCase(c));
  if (main_.empty()) main_.assign(1, U'*');
  // "name." means "name" with no extension; dots alone are left alone.
  std::size_t last = main_.find_last_not_of(U'.');
  if (last != std::u32string::npos && last + 1 < main_.size()) {
    main_.resize(last + 1);
    noDot_ = main_.find(U'.') == std::u32string::npos;
  }
  if (main_.size() >= 2 && main_.compare(main_.size() - 2, 2, U".*") == 0) {
    alternative_ = main_.substr(0, main_.size() - 2);
    hasAlternative_ = true;
  }
  all_ = !noDot_ && (onlyStars(main_) || (hasAlternative_ && onlyStars(alternative_)));
}

bool WildcardPattern::matches(std::string_view name) const {
  if (all_) return true;
  // Names are at most 255 bytes here; a longer one (never from the kernel)
  // takes the slow path.
  std::array<char32_t, 256> folded;
  folded[0] = 0;  // (quiets a false may-be-uninitialized)
  std::u32string longName;
  char32_t* out = folded.data();
  if (name.size() > folded.size()) {
    longName.resize(name.size());
    out = longName.data();
  }
  auto* p = reinterpret_cast<const unsigned char*>(name.data());
  auto* end = p + name.size();
  std::size_t n = 0;
  while (p < end) out[n++] = lowerCase(nextCodePoint(p, end));
  return matchesFolded(out, n);
}

bool WildcardPattern::matchesFolded(const char32_t* name, std::size_t size) const {
  if (noDot_) {
    for (std::size_t i = 0; i < size; ++i)
      if (name[i] == U'.') return false;
  }
  if (glob(main_, name, size)) return true;
  return hasAlternative_ && glob(alternative_, name, size);
}

// Greedy match that backtracks to the last "*" only: linear for one star,
// at most pattern x name steps otherwise.
bool WildcardPattern::glob(const std::u32string& pattern, const char32_t* name, std::size_t size) {
  std::size_t p = 0, n = 0;
  std::size_t starP = std::u32string::npos, starN = 0;
  const std::size_t plen = pattern.size();
  while (n < size) {
    if (p < plen && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (p < plen && (pattern[p] == U'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP != std::u32string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < plen && pattern[p] == U'*') ++p;
  return p == plen;
}

}  // namespace dv::cmd

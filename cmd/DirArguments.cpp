/*
 * Scans the argument text once, tracking whether a quote is open and whether a path has begun.
 * Blanks and switches close the current path, and each switch is matched case-insensitively
 * against a fixed set.
 */
#include "cmd/DirArguments.h"

namespace dv::cmd {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

Text upper(TextView s) {
  Text u(s);
  for (auto& c : u)
    if (c >= u'a' && c <= u'z') c -= 0x20;
  return u;
}

// Applies one switch (the text after "/"); false when it is unknown.
bool applySwitch(TextView text, DirArguments& a) {
  Text s = upper(text);
  if (s == u"A") a.all = true;
  else if (s == u"B") a.bare = true;
  else if (s == u"O" || s == u"ON") a.reverse = false;
  else if (s == u"O-N") a.reverse = true;
  else if (s == u"S") a.recursive = true;
  else return false;
  return true;
}

}  // namespace

DirArguments DirArguments::parse(TextView args) {
  DirArguments a;
  Text path;
  bool inPath = false;  // a path argument has begun (even "" counts)
  bool quoted = false;
  auto endPath = [&] {
    if (inPath) a.paths.push_back(path);
    path.clear();
    inPath = false;
  };
  for (std::size_t i = 0; i < args.size();) {
    char16_t c = args[i];
    if (c == u'"') {
      quoted = !quoted;
      // A quote marks a path as begun even when nothing follows, so "" yields one empty path.
      inPath = true;
      ++i;
    } else if (quoted) {
      path.push_back(c);
      ++i;
    } else if (isBlank(c)) {
      endPath();
      ++i;
    } else if (c == u'/') {
      endPath();
      std::size_t end = i + 1;
      while (end < args.size() && args[end] != u'/' && args[end] != u'"' && !isBlank(args[end])) ++end;
      TextView sw = args.substr(i + 1, end - i - 1);
      // Only the first unknown switch is recorded; parsing goes on and later known switches still
      // apply.
      if (!applySwitch(sw, a) && a.valid) {
        a.valid = false;
        a.badSwitch = Text(sw);
      }
      i = end;
    } else {
      path.push_back(c);
      inPath = true;
      ++i;
    }
  }
  // Closes a path still open at the end of the text.
  endPath();
  return a;
}

}  // namespace dv::cmd

#include "cmd/CommandLine.h"

namespace dv::cmd {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

CommandLine CommandLine::parse(TextView line) {
  CommandLine cl;
  Text rest;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size();) {
    char16_t c = line[i];
    if (c == u'"') quoted = !quoted;
    if (quoted || c != u'>') {
      rest.push_back(c);
      ++i;
      continue;
    }
    // A redirection: ">" or ">>", blanks, then a name that may be quoted.
    cl.redirected = true;
    cl.append = i + 1 < line.size() && line[i + 1] == u'>';
    i += cl.append ? 2 : 1;
    while (i < line.size() && isBlank(line[i])) ++i;
    cl.target.clear();
    bool inName = false;
    for (; i < line.size(); ++i) {
      char16_t d = line[i];
      if (d == u'"') {
        inName = !inName;
        continue;
      }
      if (!inName && (isBlank(d) || d == u'>' || d == u'<')) break;
      cl.target.push_back(d);
    }
    rest.push_back(u' ');
  }

  std::size_t start = 0;
  while (start < rest.size() && (isBlank(rest[start]) || rest[start] == u'@')) ++start;
  std::size_t end = start;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  // A switch may follow the name directly ("DIR/B"); a name starting with
  // "/" stays whole.
  std::size_t slash = rest.find(u'/', start);
  if (slash > start && slash < end) end = slash;
  cl.name = rest.substr(start, end - start);
  cl.arguments = rest.substr(end);
  return cl;
}

}  // namespace dv::cmd
